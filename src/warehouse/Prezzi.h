#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The warehouse card's arithmetic on the texts of its fields, exact to the cent. An empty text
// counts as zero. A result comes back written as its field shows it; there is none when a text
// is no number, or when the result would not fit its field, so nothing overflowed or cut is
// ever written.
namespace prezzi {

inline constexpr qsizetype kAmountLength = 15; // amounts and quantities
inline constexpr qsizetype kRateLength = 2;    // the VAT rate

// Whether a field's text reads as a number.
bool isNumber(QStringView text);
// Whether it reads as zero.
bool isZero(QStringView text);

// The stock value: cost times stock, two decimals.
std::optional<QString> stockValue(QStringView cost, QStringView stock);
// The price with VAT: net plus net times rate / 100, two decimals. The gross price on screen,
// which it replaces, must read as a number too.
std::optional<QString> grossPrice(QStringView net, QStringView rate, QStringView gross);

// The net price taken out of a gross one: gross times 100 / (rate + 100), two decimals, and the
// rate in its shortest form.
struct NetPrice {
    QString net;
    QString rate;
};
std::optional<NetPrice> netPrice(QStringView rate, QStringView gross);

// A quantity rounded to a whole number.
std::optional<QString> wholeNumber(QStringView text);

// The address of a web search for an article: trimmed make, one space, trimmed model, the
// query percent-encoded as UTF-8 so that "&" or "+" in a name stay part of it.
QString webSearchAddress(const QString& make, const QString& model);

} // namespace prezzi
