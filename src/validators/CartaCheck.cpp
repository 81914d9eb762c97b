/*
 * Checks a card number: checkDigits() keeps the digits, luhnValid() tests the check digit, and
 * cardCode() maps a passing number's first digit to a code. verdict() turns that code into a type
 * name. For numbers beginning with 3, verdict() reads the first two characters of the trimmed
 * text.
 */
#include "validators/CartaCheck.h"

#include "archive/Cp1252.h"
#include "archive/Text.h"

namespace carta {

QByteArray checkDigits(const QString& text)
{
    // Cutting to 21 and then reading at most 20 bytes means the 21st character never counts.
    const QByteArray bytes = cp1252::encode(text).left(21);
    QByteArray digits;
    for (qsizetype i = 0; i < bytes.size() && i < 20; ++i)
        if (bytes[i] >= '0' && bytes[i] <= '9')
            digits.append(bytes[i]);
    return digits;
}

bool luhnValid(const QByteArray& digits)
{
    if (digits.isEmpty())
        return false;
    int sum = 0;
    bool doubled = true; // the digit just left of the check digit is doubled
    // Walks from the digit before the check digit leftwards, doubling every other one. For
    // 79927398713, the doubled digits 1, 8, 3, 2 and 9 give 2, 7, 6, 4 and 9, and the others 7, 9,
    // 7, 9 and 7. The sum is 67, so the expected check digit is 3, which matches the last digit.
    for (qsizetype i = digits.size() - 2; i >= 0; --i) {
        int d = digits[i] - '0';
        if (doubled) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
        doubled = !doubled;
    }
    const int expected = (10 - sum % 10) % 10;
    return digits.back() - '0' == expected;
}

int cardCode(const QString& text)
{
    const QByteArray digits = checkDigits(text);
    // A first digit of 4 gives 2 (Visa). A first digit of 2 gives 0, the same as a failed test.
    return luhnValid(digits) ? digits.front() - '0' - 2 : 0;
}

Verdict verdict(const QString& fieldText)
{
    switch (cardCode(fieldText)) {
    case 1: {
        // The prefix comes from the text, so a separator among the first two characters leaves no
        // known prefix.
        const QString prefix = trimControls(fieldText).left(2);
        if (prefix == u"30" || prefix == u"36" || prefix == u"38")
            return {Verdict::Valid, QStringLiteral("Diner's Club / Carte Blanche")};
        if (prefix == u"34" || prefix == u"37")
            return {Verdict::Valid, QStringLiteral("American Express")};
        if (prefix == u"31" || prefix == u"33" || prefix == u"35")
            return {Verdict::Valid, QStringLiteral("JCB")};
        return {Verdict::Unknown3, {}};
    }
    case 2:
        return {Verdict::Valid, QStringLiteral("Visa")};
    case 3:
        return {Verdict::Valid, QStringLiteral("MasterCard")};
    case 4:
        return {Verdict::Valid, QStringLiteral("Discover")};
    default: // a wrong check digit, or a first digit 0, 1, 2, 7, 8 or 9
        return {Verdict::Wrong, {}};
    }
}

} // namespace carta
