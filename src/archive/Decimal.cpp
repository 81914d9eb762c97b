#include "archive/Decimal.h"

#include "archive/Text.h"

namespace {

using Raw = Decimal::Raw;

Raw pow10(int n)
{
    Raw r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

Raw floorDiv(Raw a, Raw b)
{
    Raw q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

const Raw kLimit = pow10(20 + Decimal::kScale);

// Multiplies two non-negative values and divides by 10^15 without overflowing: splits one
// factor into its whole and fractional parts.
Raw mulScaled(Raw a, Raw b)
{
    const Raw unit = pow10(Decimal::kScale);
    const Raw whole = b / unit, frac = b % unit;
    Raw result = a * whole;
    // a * frac may still be large; split a as well.
    const Raw aw = a / unit, af = a % unit;
    result += aw * frac;
    result += (af * frac + unit / 2) / unit;
    return result;
}

} // namespace

Decimal Decimal::fromInt(long long value)
{
    return fromRaw(Raw(value) * pow10(kScale));
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    // Digits are gathered as an integer with a count of decimals; digits past what the scale
    // holds are remembered only as "something more", enough to round the floor exactly.
    Raw mantissa = 0;
    int decimals = 0, digits = 0;
    bool more = false, comma = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u',' && !comma) {
            comma = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        ++digits;
        if (mantissa > pow10(36)) {
            if (!comma)
                return std::nullopt;
            if (c != u'0')
                more = true;
            continue;
        }
        mantissa = mantissa * 10 + (c.unicode() - '0');
        if (comma)
            ++decimals;
    }
    if (digits == 0)
        return std::nullopt;
    int exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            expNegative = text[i++] == u'-';
        const qsizetype start = i;
        for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            exponent = exponent * 10 + (text[i].unicode() - '0');
            if (exponent > 100)
                return std::nullopt;
        }
        if (i == start)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    // value = mantissa * 10^(exponent - decimals); bring it to 10^-15 units, floor-wise.
    const int shift = kScale + exponent - decimals;
    Raw raw;
    if (shift >= 0) {
        if (shift > 38 || (mantissa != 0 && mantissa > kLimit / pow10(std::min(shift, 36))))
            return std::nullopt;
        raw = mantissa * pow10(shift);
    } else {
        const int down = -shift;
        if (down > 38) {
            more = more || mantissa != 0;
            raw = 0;
        } else {
            const Raw p = pow10(down);
            more = more || mantissa % p != 0;
            raw = mantissa / p;
        }
    }
    if (raw > kLimit)
        return std::nullopt;
    if (negative) {
        raw = -raw;
        if (more)
            --raw; // the floor of a negative value with digits dropped
    }
    return fromRaw(raw);
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= kScale)
        return *this;
    const Raw unit = pow10(kScale - decimals);
    return fromRaw(floorDiv(m_raw + unit / 2, unit) * unit);
}

Decimal Decimal::operator*(Decimal o) const
{
    const bool negative = (m_raw < 0) != (o.m_raw < 0);
    const Raw a = m_raw < 0 ? -m_raw : m_raw;
    const Raw b = o.m_raw < 0 ? -o.m_raw : o.m_raw;
    const Raw r = mulScaled(a, b);
    return fromRaw(negative ? -r : r);
}

std::optional<Decimal> Decimal::dividedBy(Decimal o) const
{
    if (o.m_raw == 0)
        return std::nullopt;
    // Long division, one decimal digit at a time, so the dividend never overflows.
    const bool negative = (m_raw < 0) != (o.m_raw < 0);
    const Raw a = m_raw < 0 ? -m_raw : m_raw;
    const Raw b = o.m_raw < 0 ? -o.m_raw : o.m_raw;
    Raw q = a / b, r = a % b;
    for (int k = 0; k < kScale; ++k) {
        r *= 10;
        q = q * 10 + r / b;
        r %= b;
    }
    if (r * 2 >= b)
        ++q;
    return fromRaw(negative ? -q : q);
}

QString Decimal::toString() const
{
    if (m_raw == 0)
        return QStringLiteral("0");
    const bool negative = m_raw < 0;
    Raw v = negative ? -m_raw : m_raw;
    // All digits of v, then keep at most 15 significant ones, rounding half up.
    QString digits;
    for (Raw t = v; t > 0; t /= 10)
        digits.prepend(QChar(u'0' + int(t % 10)));
    int dropped = 0;
    if (digits.size() > 15) {
        dropped = int(digits.size()) - 15;
        const Raw p = pow10(dropped);
        v = (v + p / 2) / p;
        digits.clear();
        for (Raw t = v; t > 0; t /= 10)
            digits.prepend(QChar(u'0' + int(t % 10)));
        digits += QString(dropped, u'0');
    }
    while (digits.size() <= kScale)
        digits.prepend(u'0');
    QString whole = digits.left(digits.size() - kScale);
    QString frac = digits.right(kScale);
    while (frac.endsWith(u'0'))
        frac.chop(1);
    QString out = negative ? QStringLiteral("-") : QString();
    out += whole;
    if (!frac.isEmpty())
        out += u',' + frac;
    return out;
}

namespace {

// Completes a written number to at least two decimals.
QString completeDecimals(QString text)
{
    if (!text.contains(u','))
        text += QStringLiteral(",00");
    if (text == QStringLiteral(","))
        text = QStringLiteral("0,00");
    if (text.startsWith(u','))
        text.prepend(u'0');
    if (text.endsWith(u','))
        text += QStringLiteral("00");
    if (text.size() >= 2 && text[text.size() - 2] == u',')
        text += u'0';
    return text;
}

} // namespace

QString normalizeAmount(QStringView text, int decimals)
{
    const QString trimmed = trimControls(text);
    if (trimmed.isEmpty())
        return QStringLiteral("0,00");
    const auto value = Decimal::parse(trimmed);
    if (!value)
        return QStringLiteral("0,00");
    return completeDecimals(value->rounded(decimals).toString());
}

QString normalizeWhole(QStringView text)
{
    const auto value = Decimal::parse(trimControls(text));
    if (!value)
        return QStringLiteral("0");
    return value->rounded(0).toString();
}
