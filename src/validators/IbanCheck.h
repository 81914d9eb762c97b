#pragma once

#include <QString>
#include <QStringView>

// The mod-97 test of an IBAN.
namespace iban {

inline constexpr int kLength = 27;

// The digit string the test reduces: blanks removed, upper case, the first "IBAN" deleted,
// the first four characters moved to the end, letters A-Z replaced by 10-35. Any other
// character is left in place, and makes the reduction fail.
QString numericForm(QStringView text);

// The digit string modulo 97, reduced in pieces of at most nine digits; 0 when a piece holds
// anything but the digits 0-9, or when the string is empty.
int mod97(QStringView digits);

// True when the remainder of the text is 1.
bool isValid(QStringView text);

} // namespace iban
