/*
 * Turns an IBAN into a digit string and reduces that string modulo 97. isValid chains the two
 * steps and accepts a remainder of 1.
 */
#include "validators/IbanCheck.h"

#include "archive/Text.h"
#include "validators/CheckText.h"

namespace iban {

QString numericForm(QStringView text)
{
    QString s = asciiUpper(text);
    s.remove(u' ');
    const qsizetype at = s.indexOf(u"IBAN");
    if (at >= 0)
        s.remove(at, 4);
    // For example "IT00A1" becomes "A1IT00", which the loop below turns into "101182900".
    s = s.mid(4) + s.left(4);
    QString out;
    out.reserve(s.size() * 2);
    for (const QChar c : s) {
        if (c >= u'A' && c <= u'Z')
            out += QString::number(c.unicode() - u'A' + 10);
        else
            out += c;
    }
    return out;
}

int mod97(QStringView digits)
{
    if (digits.isEmpty())
        return 0;
    QString carry;
    int remainder = 0;
    qsizetype pos = 0;
    while (pos < digits.size()) {
        // The carried remainder has at most two digits, so each piece stays within nine digits and
        // fits a long long. For example "123456789012" gives 39 from its first nine digits, then
        // "39012" gives 18.
        const qsizetype take = 9 - carry.size();
        carry += digits.mid(pos, take);
        pos += take;
        if (!checktext::isDecimalDigits(carry))
            return 0;
        remainder = static_cast<int>(carry.toLongLong() % 97);
        carry = QString::number(remainder);
    }
    return remainder;
}

bool isValid(QStringView text)
{
    return mod97(numericForm(text)) == 1;
}

} // namespace iban
