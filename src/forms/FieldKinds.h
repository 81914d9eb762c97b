#pragma once

#include "forms/CardDescription.h"

// The kinds of field several cards share, so each card names a field and its caption and the
// rules come from here.
namespace kind {

// Any text.
CardField text(const char* name, const char* caption, int share = 1);
// Text rewritten after every key release: upper case, trimmed upper case, or trimmed.
CardField upper(const char* name, const char* caption, int share = 1);
CardField trimmedUpper(const char* name, const char* caption, int share = 1);
CardField trimmed(const char* name, const char* caption, int share = 1);
// Digits only: every other character is swallowed and a paste of anything else refused.
CardField digits(const char* name, const char* caption, int share = 1);
// The same, and a value of anything else than digits (loaded or handed in) becomes "0" when the
// field is left; an empty one stays empty.
CardField digitsOrZero(const char* name, const char* caption, int share = 1);
// A code: trimmed upper case after every key release and again on leaving the field, so that a
// value handed in lower case is put right too.
CardField code(const char* name, const char* caption, int share = 1);
// A payment card number: digits, and a number pasted in groups loses its spaces.
CardField cardNumber(const char* name, const char* caption, int share = 1);
// An IBAN: trimmed upper case after every key, and a paste in groups loses its spaces.
CardField iban(const char* name, const char* caption, int share = 1);
// A quantity: digits typed, rounded to a whole number when the field is left ("0" for what is no
// number), so a stored negative one keeps its sign.
CardField whole(const char* name, const char* caption, int share = 1);
// An amount: digits and the comma, written back with at least two and at most `decimals`
// decimals when the field is left.
CardField amount(const char* name, const char* caption, int decimals, int share = 1);
// A province code: the 112 codes to choose from, any two letters typed, trimmed and upper case.
CardField province(const char* name, const char* caption = "Prov.");
CardField vehicleType(const char* name, const char* caption, int share = 1);
CardField fuel(const char* name, const char* caption, int share = 1);
// A combo edit with a list of its own.
CardField choice(const char* name, const char* caption, const QStringList& items, int share = 1);
// A combo of codes: the list, any code typed, as a code field treats it.
CardField codeChoice(const char* name, const char* caption, const QStringList& items,
                     int share = 1);
CardField check(const char* name, const char* caption, const char* hint);

} // namespace kind
