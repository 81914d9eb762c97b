#pragma once

#include <QChar>
#include <QStringView>

// Check character of the Italian codice fiscale.
namespace codfisc {

inline constexpr int kLength = 16;

// Values of a character at an odd (1st, 3rd, ... 15th) or even (2nd, ... 14th) position.
// The tables run from "0" to "Z"; the seven punctuation characters between "9" and "A" are
// worth 0 there. Any character outside that range (a blank, a hyphen, a lower-case or accented
// letter) is worth 0 as well, so a mistyped code gives an answer and never a fault.
int oddValue(QChar c);
int evenValue(QChar c);

// The expected 16th character for the first 15 characters of a code (already upper case).
// Characters beyond the 15th are ignored; missing ones add nothing.
QChar checkCharacter(QStringView code);

// True when the code has 16 characters and the 16th is the expected check character.
// Characters, not UTF-16 units: an emoji is one character.
bool isValid(QStringView code);

} // namespace codfisc
