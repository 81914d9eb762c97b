#include "archive/Decimal.h"

#include "archive/Text.h"

#include <algorithm>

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

const Raw kUnit = pow10(Decimal::kScale);
const Raw kLimit = pow10(20 + Decimal::kScale);
const Raw kWholeLimit = pow10(20);

Raw magnitude(Raw r)
{
    return r < 0 ? -r : r;
}

} // namespace

Decimal Decimal::fromInt(long long value)
{
    return fromRaw(Raw(value) * pow10(kScale));
}

namespace {

// A number as written in the program's form: optional sign, digits, optional comma and
// digits, at least one digit. No exponent, no blank, no other separator.
struct Written {
    bool negative = false;
    QString whole;    // digits before the comma, leading zeros removed
    QString fraction; // digits after it
};

std::optional<Written> readWritten(QStringView text)
{
    Written w;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        w.negative = text[i++] == u'-';
    bool comma = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u',' && !comma)
            comma = true;
        else if (c >= u'0' && c <= u'9')
            (comma ? w.fraction : w.whole) += c;
        else
            return std::nullopt;
    }
    if (w.whole.isEmpty() && w.fraction.isEmpty())
        return std::nullopt;
    qsizetype zeros = 0;
    while (zeros < w.whole.size() && w.whole[zeros] == u'0')
        ++zeros;
    w.whole.remove(0, zeros);
    return w;
}

bool hasNonZero(QStringView digits)
{
    return std::any_of(digits.begin(), digits.end(), [](QChar c) { return c != u'0'; });
}

// Adds one to a string of digits, in place.
void increment(QString& digits)
{
    qsizetype i = digits.size() - 1;
    for (; i >= 0 && digits[i] == u'9'; --i)
        digits[i] = u'0';
    if (i < 0)
        digits.prepend(u'1');
    else
        digits[i] = QChar(digits[i].unicode() + 1);
}

// The shortest form of digits * 10^-scale with at most 15 significant digits, the 16th rounding
// half up; digits hold no leading zero.
QString writeShortest(QString digits, int scale, bool negative)
{
    if (digits.isEmpty())
        return QStringLiteral("0");
    if (digits.size() > 15) {
        const qsizetype dropped = digits.size() - 15;
        const bool up = digits[15] >= u'5';
        digits.truncate(15);
        if (up)
            increment(digits);
        digits += QString(dropped, u'0');
    }
    if (digits.size() <= scale)
        digits.prepend(QString(scale + 1 - digits.size(), u'0'));
    QString fraction = digits.right(scale);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString out = negative ? QStringLiteral("-") : QString();
    out += QStringView(digits).first(digits.size() - scale);
    if (!fraction.isEmpty())
        out += u',' + fraction;
    return out;
}

} // namespace

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const auto w = readWritten(text);
    if (!w || w->whole.size() > 21)
        return std::nullopt;
    // Digits past what the scale holds count only as "something more", enough to take the
    // floor exactly.
    Raw raw = 0;
    for (const QChar c : w->whole + w->fraction.left(kScale).leftJustified(kScale, u'0'))
        raw = raw * 10 + (c.unicode() - u'0');
    if (w->negative) {
        raw = -raw;
        if (hasNonZero(QStringView(w->fraction).mid(kScale)))
            --raw; // the floor of a negative value with digits dropped
    }
    return checked(raw);
}

std::optional<Decimal> Decimal::checked(Raw raw)
{
    if (raw > kLimit || raw < -kLimit)
        return std::nullopt;
    return fromRaw(raw);
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= kScale)
        return *this;
    const Raw unit = pow10(kScale - decimals);
    return fromRaw(floorDiv(m_raw + unit / 2, unit) * unit);
}

// Both within ±10^35 raw, so a sum or difference cannot overflow before it is checked.
std::optional<Decimal> Decimal::plus(Decimal o) const
{
    return checked(m_raw + o.m_raw);
}

std::optional<Decimal> Decimal::minus(Decimal o) const
{
    return checked(m_raw - o.m_raw);
}

std::optional<Decimal> Decimal::roundedResult(Raw q, Raw rest, Raw denominator, bool negative,
                                              int decimals)
{
    // floor(x * 10^N + 0.5): a positive half goes away from zero, a negative one towards it.
    if (decimals >= kScale) {
        if (negative ? rest * 2 > denominator : rest * 2 >= denominator)
            ++q;
    } else {
        const Raw unit = pow10(kScale - decimals);
        const Raw half = unit / 2;
        const Raw below = q % unit;
        q -= below;
        if (negative ? below > half || (below == half && rest != 0) : below >= half)
            q += unit;
    }
    return checked(negative ? -q : q);
}

std::optional<Decimal> Decimal::times(Decimal o, int decimals) const
{
    const bool negative = (m_raw < 0) != (o.m_raw < 0);
    const Raw a = magnitude(m_raw), b = magnitude(o.m_raw);
    const Raw aw = a / kUnit, af = a % kUnit, bw = b / kUnit, bf = b % kUnit;
    // Whole parts whose product passes 10^20 are out of range, and could overflow below.
    if (aw != 0 && bw > kWholeLimit / aw)
        return std::nullopt;
    // a * b / 10^15 = aw*bw*10^15 + aw*bf + af*bw + af*bf/10^15, each term below 10^36.
    const Raw low = af * bf;
    const Raw q = aw * bw * kUnit + aw * bf + af * bw + low / kUnit;
    return roundedResult(q, low % kUnit, kUnit, negative, decimals);
}

std::optional<Decimal> Decimal::dividedBy(Decimal o, int decimals) const
{
    if (o.m_raw == 0)
        return std::nullopt;
    // Long division, one decimal digit at a time, so the dividend never overflows.
    const bool negative = (m_raw < 0) != (o.m_raw < 0);
    const Raw a = magnitude(m_raw), b = magnitude(o.m_raw);
    Raw q = a / b, r = a % b;
    // A whole part past 10^20 is out of range; the digits below could overflow.
    if (q > kWholeLimit)
        return std::nullopt;
    for (int k = 0; k < kScale; ++k) {
        r *= 10;
        q = q * 10 + r / b;
        r %= b;
    }
    return roundedResult(q, r, b, negative, decimals);
}

QString Decimal::toString() const
{
    QString digits;
    for (Raw t = m_raw < 0 ? -m_raw : m_raw; t > 0; t /= 10)
        digits.prepend(QChar(u'0' + int(t % 10)));
    return writeShortest(digits, kScale, m_raw < 0);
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

namespace {

// The rule's rounding, floor(x * 10^decimals + 0.5), on the written digits, so a number of any
// length is read exactly; then its shortest form.
std::optional<QString> normalized(QStringView text, int decimals)
{
    const auto w = readWritten(trimControls(text));
    if (!w)
        return std::nullopt;
    QString digits = w->whole + w->fraction.left(decimals).leftJustified(decimals, u'0');
    const QStringView rest =
        QStringView(w->fraction).mid(std::min<qsizetype>(decimals, w->fraction.size()));
    // Adding a half rounds a positive value up from .5 on, a negative one only past .5.
    const bool up = !rest.isEmpty() &&
                    (w->negative ? rest[0] > u'5' || (rest[0] == u'5' && hasNonZero(rest.mid(1)))
                                 : rest[0] >= u'5');
    if (up)
        increment(digits);
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        ++zeros;
    digits.remove(0, zeros);
    return writeShortest(digits, decimals, w->negative && !digits.isEmpty());
}

} // namespace

QString normalizeAmount(QStringView text, int decimals)
{
    const auto value = normalized(text, decimals);
    return value ? completeDecimals(*value) : QStringLiteral("0,00");
}

QString normalizeWhole(QStringView text)
{
    return normalized(text, 0).value_or(QStringLiteral("0"));
}
