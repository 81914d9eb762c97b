#pragma once

#include <QByteArray>
#include <QString>

// Luhn check and card type of a payment card number.
namespace carta {

// The digits the check looks at: those among the first 20 character positions of the text,
// taken as Windows-1252 bytes (the text is first cut to 21 characters). At most 20 digits.
QByteArray checkDigits(const QString& text);

// Luhn test over a string of digits 0-9; an empty string fails.
bool luhnValid(const QByteArray& digits);

// First digit minus 2 when the digits pass the Luhn test (-2 to 7), otherwise 0.
int cardCode(const QString& text);

struct Verdict {
    enum Kind { Wrong, Valid, Unknown3 };
    Kind kind;
    QString type; // the card type when Valid
};

// The answer for a non-empty field text. Unknown3 is a correct number that begins with 3
// but with none of the known two-digit prefixes: the window closes without a word.
Verdict verdict(const QString& fieldText);

} // namespace carta
