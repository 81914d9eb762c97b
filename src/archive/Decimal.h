#pragma once

#include <QString>

#include <optional>

// An exact decimal number: an integer count of 10^-15. Amounts are parsed, computed and rounded
// with it so that halves always round up and long sums never drift.
class Decimal {
public:
    __extension__ typedef __int128 Raw;
    static constexpr int kScale = 15;

    constexpr Decimal() = default;
    static Decimal fromInt(long long value);

    // A number in the program's form: optional sign, digits, optional comma and digits.
    // Nothing else (no exponent), and nothing beyond ±10^20: a computation reports that.
    static std::optional<Decimal> parse(QStringView text);

    Raw raw() const { return m_raw; }
    bool isZero() const { return m_raw == 0; }

    // Floor of x * 10^decimals + 0.5, divided by 10^decimals.
    Decimal rounded(int decimals) const;
    // The shortest form with at most 15 significant digits, comma as separator.
    QString toString() const;

    // A result beyond ±10^20, or a division by zero, gives no value: the computation reports
    // it, and no overflowed or wrapped number is ever stored.
    std::optional<Decimal> plus(Decimal o) const;
    std::optional<Decimal> minus(Decimal o) const;
    // Products and quotients are rounded as rounded() does, from their exact value: to the 15th
    // decimal, or to fewer, so that no digit rounded first at the 15th can tip a half.
    std::optional<Decimal> times(Decimal o, int decimals = kScale) const;
    std::optional<Decimal> dividedBy(Decimal o, int decimals = kScale) const;
    Decimal operator-() const { return fromRaw(-m_raw); }
    auto operator<=>(const Decimal&) const = default;

private:
    // Private, so that every value is within ±10^20.
    static Decimal fromRaw(Raw raw)
    {
        Decimal d;
        d.m_raw = raw;
        return d;
    }
    static std::optional<Decimal> checked(Raw raw);
    // A magnitude of q units plus rest/denominator of a unit, signed and rounded.
    static std::optional<Decimal> roundedResult(Raw q, Raw rest, Raw denominator, bool negative,
                                                int decimals);

    Raw m_raw = 0;
};

// The amount rule of the whole program: rounds to at most `decimals` places and writes at least
// two, "0,00" for what is not a number. A number of any length is read exactly; the result
// may be longer than the text, so a caller writing it into a field checks that it fits.
QString normalizeAmount(QStringView text, int decimals);
// The same for quantities: a whole number, "0" for what is not a number.
QString normalizeWhole(QStringView text);
