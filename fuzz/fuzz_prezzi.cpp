// The warehouse arithmetic on arbitrary field texts: a result is always written as its field
// shows it and fits the field, agrees with the exact value rounded once, and a whole number
// (a negative stock too) comes back unchanged from being rounded again.
#include "FuzzInput.h"
#include "archive/Decimal.h"
#include "archive/Text.h"
#include "warehouse/Prezzi.h"

#include <QRegularExpression>

namespace {

bool matches(const QRegularExpression& pattern, const QString& text)
{
    return pattern.match(text).hasMatch();
}

const QRegularExpression& amountPattern()
{
    static const QRegularExpression p(QStringLiteral("^-?(0|[1-9][0-9]*),[0-9]{2}\\z"));
    return p;
}

void checkAmount(const std::optional<QString>& text)
{
    if (!text)
        return;
    FUZZ_REQUIRE(text->size() <= prezzi::kAmountLength);
    FUZZ_REQUIRE(matches(amountPattern(), *text));
    FUZZ_REQUIRE(normalizeAmount(*text, 2) == *text);
}

std::optional<Decimal> read(const QString& text)
{
    const QString trimmed = trimControls(text);
    return trimmed.isEmpty() ? Decimal() : Decimal::parse(trimmed);
}

int decimalsOf(const QString& text)
{
    const QString trimmed = trimControls(text);
    const qsizetype comma = trimmed.indexOf(u',');
    return comma < 0 ? 0 : int(trimmed.size() - comma - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    // Texts as a paste could leave them in the fields; Latin-1 keeps the corpus readable.
    const QString cost = QString::fromLatin1(in.piece());
    const QString stock = QString::fromLatin1(in.piece());
    const QString net = QString::fromLatin1(in.piece());
    const QString rate = QString::fromLatin1(in.piece());
    const QString gross = QString::fromLatin1(in.rest());

    const auto whole = prezzi::wholeNumber(stock);
    FUZZ_REQUIRE(!whole || read(stock));
    // A number that fits the field still fits it rounded.
    FUZZ_REQUIRE(whole || !read(stock) || trimControls(stock).size() > prezzi::kAmountLength);
    if (whole) {
        static const QRegularExpression wholePattern(QStringLiteral("^(0|-?[1-9][0-9]*)\\z"));
        FUZZ_REQUIRE(whole->size() <= prezzi::kAmountLength);
        FUZZ_REQUIRE(matches(wholePattern, *whole));
        FUZZ_REQUIRE(prezzi::wholeNumber(*whole) == whole); // a stock saved again stays
    }

    const auto value = prezzi::stockValue(cost, stock);
    checkAmount(value);
    const auto c = read(cost), s = read(stock);
    FUZZ_REQUIRE(!value || (c && s));
    // Within 15 decimals the product is exact: the value is that product rounded once.
    if (value && decimalsOf(cost) + decimalsOf(stock) <= Decimal::kScale) {
        const auto exact = c->times(*s);
        FUZZ_REQUIRE(exact && Decimal::parse(*value) == exact->rounded(2));
    }

    const auto withVat = prezzi::grossPrice(net, rate, gross);
    checkAmount(withVat);
    FUZZ_REQUIRE(!withVat || (read(net) && read(rate) && read(gross)));

    if (const auto taken = prezzi::netPrice(rate, gross)) {
        checkAmount(taken->net);
        FUZZ_REQUIRE(taken->rate.size() <= prezzi::kRateLength);
        FUZZ_REQUIRE(Decimal::parse(taken->rate) == read(rate));
        // Calcola on what Scorpora wrote gives a price with VAT again, or reports why not.
        checkAmount(prezzi::grossPrice(taken->net, taken->rate, gross));
    }
    return 0;
}
