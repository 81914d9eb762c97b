// Amounts: what the parser takes is a number of the program's form within range, the written
// forms are well formed and stable, and the arithmetic agrees with an exact computation, also
// when rounded to fewer decimals, or reports a result beyond the range.
#include "FuzzInput.h"
#include "archive/Decimal.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

using Raw = Decimal::Raw;

Raw pow10(int n)
{
    Raw r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

const Raw kUnit = pow10(Decimal::kScale);
const Raw kLimit = pow10(20 + Decimal::kScale);

Raw magnitude(Raw r)
{
    return r < 0 ? -r : r;
}

Raw floorDiv(Raw a, Raw b) // b > 0
{
    const Raw q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

bool matches(const char* pattern, const QString& text)
{
    // Compiled once each: a pattern per call would cost more than the code under test.
    static QHash<const char*, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QString::fromLatin1(pattern)));
    return it->match(text).hasMatch();
}

QString digitsOf(Raw r)
{
    QString out;
    for (Raw t = magnitude(r); t > 0; t /= 10)
        out.prepend(QChar(u'0' + int(t % 10)));
    return out.isEmpty() ? QStringLiteral("0") : out;
}

// Significant digits: from the first non-zero digit to the last.
qsizetype significantDigits(QString digits)
{
    digits.remove(u'-').remove(u',');
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits.size();
}

void checkWritten(Decimal d)
{
    const QString s = d.toString();
    FUZZ_REQUIRE(matches("^-?(0|[1-9][0-9]*)(,[0-9]*[1-9])?\\z", s));
    FUZZ_REQUIRE(s != u"-0");
    FUZZ_REQUIRE(significantDigits(s) <= 15);
    const std::optional<Decimal> back = Decimal::parse(s);
    FUZZ_REQUIRE(back.has_value());
    // Fifteen significant digits are written exactly; more are rounded at the sixteenth.
    const QString digits = digitsOf(d.raw());
    if (significantDigits(digits) <= 15)
        FUZZ_REQUIRE(*back == d);
    else
        FUZZ_REQUIRE(2 * magnitude(back->raw() - d.raw()) <= pow10(int(digits.size()) - 15));
}

void checkNormalized(const QString& text, int decimals)
{
    const QString amount = normalizeAmount(text, decimals);
    FUZZ_REQUIRE(matches("^-?(0|[1-9][0-9]*),[0-9]{2,}\\z", amount));
    FUZZ_REQUIRE(amount.size() - amount.indexOf(u',') - 1 <= std::max(2, decimals));
    FUZZ_REQUIRE(!amount.startsWith(u'-') || matches("[1-9]", amount));
    FUZZ_REQUIRE(normalizeAmount(amount, decimals) == amount);

    const QString whole = normalizeWhole(text);
    FUZZ_REQUIRE(matches("^(0|-?[1-9][0-9]*)\\z", whole));
    FUZZ_REQUIRE(normalizeWhole(whole) == whole);
    FUZZ_REQUIRE(normalizeAmount(text, 0) == whole + QStringLiteral(",00"));

    // Within range the rule and the number type round alike. At the fifteenth decimal they
    // cannot: the number keeps the floor of what lies beyond it.
    if (const auto d = Decimal::parse(text); d && decimals < Decimal::kScale) {
        const auto rounded = Decimal::parse(d->rounded(decimals).toString());
        FUZZ_REQUIRE(rounded.has_value() && Decimal::parse(amount) == rounded);
    }
}

// A result is reported missing only when the exact one is beyond ±10^20; long double holds
// 64 bits, so a margin far above its rounding separates the two.
void checkAgainst(const std::optional<Decimal>& result, long double exact)
{
    const long double limit = static_cast<long double>(kLimit);
    if (!result) {
        FUZZ_REQUIRE(std::abs(exact) > limit * (1 - 1e-15L));
        return;
    }
    FUZZ_REQUIRE(magnitude(result->raw()) <= kLimit);
    FUZZ_REQUIRE(std::abs(exact) < limit * (1 + 1e-15L) + 1);
    const long double error = static_cast<long double>(result->raw()) - exact;
    FUZZ_REQUIRE(std::abs(error) <= 1 + std::abs(exact) * 1e-17L);
}

// Products and quotients rounded to fewer decimals agree with the exact value rounded once.
void checkRoundedArithmetic(Decimal a, Decimal b, int decimals)
{
    const Raw x = a.raw(), y = b.raw();
    const Raw step = pow10(Decimal::kScale - decimals);
    const Raw small = Raw(1) << 62;
    if (magnitude(x) < small && magnitude(y) < small) { // x * y is exact in 128 bits
        const Raw unit = kUnit * step;                  // 10^(30 - decimals)
        const std::optional<Decimal> product = a.times(b, decimals);
        FUZZ_REQUIRE(product && product->raw() == floorDiv(x * y + unit / 2, unit) * step);
    }
    if (y != 0 && magnitude(x) < pow10(20)) { // 2 * x * 10^decimals is exact in 128 bits
        const Raw num = 2 * x * pow10(decimals) + y;
        const Raw expected = y > 0 ? floorDiv(num, 2 * y) : floorDiv(-num, -2 * y);
        const std::optional<Decimal> quotient = a.dividedBy(b, decimals);
        FUZZ_REQUIRE(quotient && quotient->raw() == expected * step);
    }
}

void checkArithmetic(Decimal a, Decimal b)
{
    const Raw x = a.raw(), y = b.raw();
    // Sums and differences are exact, or reported beyond the range.
    const std::optional<Decimal> sum = a.plus(b), difference = a.minus(b);
    FUZZ_REQUIRE(sum.has_value() == (magnitude(x + y) <= kLimit));
    FUZZ_REQUIRE(!sum || sum->raw() == x + y);
    FUZZ_REQUIRE(difference.has_value() == (magnitude(x - y) <= kLimit));
    FUZZ_REQUIRE(!difference || difference->raw() == x - y);
    FUZZ_REQUIRE(b.plus(a) == sum && a.plus(-b) == difference);

    const auto lx = static_cast<long double>(x), ly = static_cast<long double>(y),
               unit = static_cast<long double>(kUnit);
    const std::optional<Decimal> product = a.times(b);
    FUZZ_REQUIRE(b.times(a) == product);
    checkAgainst(product, lx * ly / unit);
    const Raw small = Raw(1) << 62;
    if (magnitude(x) < small && magnitude(y) < small) // exact in 128 bits: half up, as rounded()
        FUZZ_REQUIRE(product && product->raw() == floorDiv(x * y + kUnit / 2, kUnit));

    const std::optional<Decimal> quotient = a.dividedBy(b);
    if (y == 0) {
        FUZZ_REQUIRE(!quotient);
        return;
    }
    checkAgainst(quotient, lx * unit / ly);
    if (magnitude(x) < pow10(20)) { // x * 10^15 * 2 is exact in 128 bits
        const Raw num = 2 * x * kUnit + y;
        const Raw expected = y > 0 ? floorDiv(num, 2 * y) : floorDiv(-num, -2 * y);
        FUZZ_REQUIRE(quotient && quotient->raw() == expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int decimals = static_cast<int>(in.byte() % 16);
    // Amounts are typed as text; Latin-1 bytes keep the corpus readable.
    const QString first = QString::fromLatin1(in.piece());
    const QString second = QString::fromLatin1(in.rest());

    for (const QString& text : {first, second}) {
        checkNormalized(text, decimals);
        if (const auto d = Decimal::parse(text)) {
            FUZZ_REQUIRE(matches("^[+-]?[0-9]*(,[0-9]*)?\\z", text) && matches("[0-9]", text));
            FUZZ_REQUIRE(magnitude(d->raw()) <= kLimit);
            checkWritten(*d);
            checkWritten(d->rounded(decimals));
        } else if (matches("^[+-]?[0-9]*(,[0-9]*)?\\z", text) && matches("[0-9]", text)) {
            // A number of the program's form is refused only beyond 10^20.
            FUZZ_REQUIRE(matches("^[+-]?0*[1-9][0-9]{20}", text));
        }
    }
    const auto a = Decimal::parse(first), b = Decimal::parse(second);
    if (a && b) {
        checkArithmetic(*a, *b);
        checkRoundedArithmetic(*a, *b, decimals);
    }
    return 0;
}
