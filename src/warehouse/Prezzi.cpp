/*
 * Reads the warehouse card's numbers from field texts as Decimal values and gives results back as
 * field texts. read turns a blank text into a zero Decimal, so an empty field counts as 0
 * everywhere. A result is nullopt when an input does not parse, a Decimal step yields nothing, or
 * the formatted text is longer than its field allows.
 */
#include "warehouse/Prezzi.h"

#include "archive/Decimal.h"
#include "archive/Text.h"

#include <QUrl>

namespace prezzi {

namespace {

// Control characters are trimmed first; a blank text is zero, not unreadable.
std::optional<Decimal> read(QStringView text)
{
    const QString trimmed = trimControls(text);
    if (trimmed.isEmpty())
        return Decimal();
    return Decimal::parse(trimmed);
}

// The amount rule with two decimals on a result already rounded to them, if it fits.
std::optional<QString> amountText(const std::optional<Decimal>& value)
{
    if (!value)
        return std::nullopt;
    QString text = normalizeAmount(value->toString(), 2);
    if (text.size() > kAmountLength)
        return std::nullopt;
    return text;
}

} // namespace

bool isNumber(QStringView text)
{
    return read(text).has_value();
}

bool isZero(QStringView text)
{
    const auto value = read(text);
    return value && value->isZero();
}

// Example: cost 2.5 and stock 4 multiply to 10, rounded to two decimals.
std::optional<QString> stockValue(QStringView cost, QStringView stock)
{
    const auto c = read(cost), s = read(stock);
    if (!c || !s)
        return std::nullopt;
    return amountText(c->times(*s, 2));
}

std::optional<QString> grossPrice(QStringView net, QStringView rate, QStringView gross)
{
    const auto n = read(net), r = read(rate);
    if (!n || !r || !read(gross))
        return std::nullopt;
    // net * (100 + rate) / 100: one rounding, of the exact value.
    const auto factor = Decimal::fromInt(100).plus(*r);
    // Each Decimal step may yield nothing, and that nullopt carries through to amountText.
    const auto scaled = factor ? n->times(*factor) : std::nullopt;
    return amountText(scaled ? scaled->dividedBy(Decimal::fromInt(100), 2) : std::nullopt);
}

std::optional<NetPrice> netPrice(QStringView rate, QStringView gross)
{
    const auto r = read(rate), g = read(gross);
    if (!r || !g)
        return std::nullopt;
    // Net price = gross * 100 / (100 + rate), one division rounded to two decimals. Example: gross
    // 122 at rate 22 gives 12200 / 122 = 100.
    const auto divisor = r->plus(Decimal::fromInt(100));
    const auto scaled = g->times(Decimal::fromInt(100));
    const auto net = amountText(divisor && scaled ? scaled->dividedBy(*divisor, 2) : std::nullopt);
    // The rate is written back as Decimal prints it, and it must fit the rate field.
    const QString rateText = r->toString();
    if (!net || rateText.size() > kRateLength)
        return std::nullopt;
    return NetPrice{*net, rateText};
}

std::optional<QString> wholeNumber(QStringView text)
{
    // A blank text is not parsed and goes straight to normalizeWhole.
    const QString trimmed = trimControls(text);
    if (!trimmed.isEmpty() && !Decimal::parse(trimmed))
        return std::nullopt;
    QString whole = normalizeWhole(trimmed);
    if (whole.size() > kAmountLength)
        return std::nullopt;
    return whole;
}

QString webSearchAddress(const QString& make, const QString& model)
{
    // Make and model are trimmed and joined by a space, then percent-encoded as the q parameter of
    // the Google search address.
    const QString query = trimControls(make) + u' ' + trimControls(model);
    return QStringLiteral("https://www.google.com/search?q=") +
           QString::fromLatin1(QUrl::toPercentEncoding(query));
}

} // namespace prezzi
