/*
 * The two vehicle summaries, for sale and sold, share this code and differ only by a
 * VehicleSummaryKind. summaryKind() turns that kind into a SummaryKind over the fleet file that
 * totals the purchase price. listed() keeps the records whose for-sale flag equals the kind's
 * flag. The kind is held by reference, so it has to outlive the window.
 */
#include "summaries/RiepilogoVeicoli.h"

#include "archive/Record.h"
#include "archive/Text.h"

#include <string>
#include <string_view>

namespace {

constexpr FieldRef kPrice = kAutomezzoSchema.at("txtPrezzoAcq");
constexpr std::u16string_view kPriceText = u"  Prezzo: € ";
constexpr FieldRef kFlag = kAutomezzoSchema.at("chkDisponibile");

// The most characters a line can hold: its columns and texts, then the price in full.
constexpr int longestLine()
{
    int n = 0;
    for (const LinePiece& p : kRiepilogoVeicoliLineHead)
        n += p.literal ? int(std::char_traits<char>::length(p.literal)) : p.width;
    return n + int(kPriceText.size()) + kPrice.capacity;
}

// The trimmed flag: "Sì" for sale, "No" sold, anything else neither.
std::optional<bool> forSale(const char* record)
{
    const QByteArrayView flag = trimControls(record::rawText(record, kFlag));
    if (flag == QByteArrayView("S\xEC", 2))
        return true;
    if (flag == QByteArrayView("No", 2))
        return false;
    return std::nullopt;
}

SummaryKind summaryKind(const VehicleSummaryKind& kind)
{
    std::vector<FieldRef> hot = lineFields(kRiepilogoVeicoliLineHead);
    hot.push_back(kPrice);
    hot.push_back(kFlag);
    return SummaryKind{
        .objectName = kind.objectName,
        .caption = kind.caption,
        .banner = kind.printTitle,
        .fileName = kFlottaFile,
        .schema = &kAutomezzoSchema,
        .amount = kPrice,
        .hot = std::move(hot),
        .longestLine = longestLine(),
        .countTail = kind.countText,
        .help = HelpTopicId::RiepilogoVeicoli,
    };
}

} // namespace

QString riepilogoVeicoliLine(const char* record)
{
    return buildLine(kRiepilogoVeicoliLineHead, record)
        .append(QStringView(kPriceText))
        .append(record::text(record, kPrice));
}

VehicleSummary::VehicleSummary(Context& ctx, QWidget* owner, const VehicleSummaryKind& kind)
    : SummaryWindow(ctx, owner, summaryKind(kind)), m_vehicles(kind)
{
}

// nullopt never equals a bool, so a record whose flag is neither value shows in neither summary.
bool VehicleSummary::listed(const char* record) const
{
    return forSale(record) == m_vehicles.forSale;
}

QString VehicleSummary::line(const char* record) const
{
    return riepilogoVeicoliLine(record);
}

QString VehicleSummary::printTitle() const
{
    return QString::fromUtf8(m_vehicles.printTitle);
}
