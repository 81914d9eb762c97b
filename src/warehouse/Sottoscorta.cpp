/*
 * Decides for each warehouse record whether its article is running out by reading the stock and
 * threshold fields as exact decimals and comparing them, and describes the list window built on
 * that test. number() reads a field through a fast path for plain whole numbers and hands any
 * other text to Decimal::parse. runningOut() gives its verdict from the two numbers and is the
 * view's judge. sottoscortaView() builds the view once and returns that same static instance on
 * every call.
 */
#include "warehouse/Sottoscorta.h"

#include "archive/Decimal.h"
#include "archive/Record.h"
#include "archive/Text.h"
#include "warehouse/ArticoloLine.h"
#include "warehouse/ArticoloRecord.h"

#include <algorithm>

namespace {

// A stock as the card writes it, a whole number, read straight from its bytes; any other text
// goes through the exact decimal. Numbers are ASCII: the stored bytes are their characters.
std::optional<Decimal> number(const char* record, FieldRef field)
{
    const QByteArrayView t = trimControls(record::rawText(record, field));
    const bool negative = t.startsWith('-');
    const QByteArrayView digits = t.sliced(negative ? 1 : 0);
    // At most 18 digits keeps the loop inside long long, since 999,999,999,999,999,999 is below
    // its limit. For example "-40" has digits "40" and gives -40; a lone "-" or an empty text has
    // no digits and falls through.
    if (!digits.isEmpty() && digits.size() <= 18 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        long long value = 0;
        for (const char c : digits)
            value = value * 10 + (c - '0');
        return Decimal::fromInt(negative ? -value : value);
    }
    // Decimals, text with more than 18 digits and any other characters are parsed here, and a
    // failure makes the record Unreadable.
    return Decimal::parse(QString::fromLatin1(t));
}

} // namespace

Listed runningOut(const char* record)
{
    // Both field lookups are resolved at compile time, once for all records.
    static constexpr FieldRef kStock = kArticoloSchema.at("txtGiacenza");
    static constexpr FieldRef kThreshold = kArticoloSchema.at("txtSottoscorta");
    const auto stock = number(record, kStock);
    const auto threshold = number(record, kThreshold);
    if (!stock || !threshold)
        return Listed::Unreadable;
    // An equal stock counts as running out: stock 5 with threshold 5 gives Yes.
    return stock->raw() <= threshold->raw() ? Listed::Yes : Listed::No;
}

const ListView& sottoscortaView()
{
    static const ListView view{
        .objectName = "frmSottoscorta",
        .caption = " Materiali in Esaurimento",
        .source = fixedArchive(kArticoloSchema, kMagazzinoFile),
        .judge = runningOut,
        .line = kArticoloLine,
        .printTitle = "Materiali in esaurimento",
        .target = Area::Magazzino,
    };
    return view;
}
