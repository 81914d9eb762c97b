#include "warehouse/Sottoscorta.h"

#include "archive/Decimal.h"
#include "archive/Record.h"
#include "archive/Text.h"
#include "warehouse/ArticoloLine.h"
#include "warehouse/ArticoloRecord.h"

namespace {

std::optional<Decimal> number(const char* record, FieldRef field)
{
    // Numbers are ASCII: the stored bytes are their characters.
    return Decimal::parse(QString::fromLatin1(trimControls(record::rawText(record, field))));
}

} // namespace

Listed runningOut(const char* record)
{
    static constexpr FieldRef kStock = kArticoloSchema.at("txtGiacenza");
    static constexpr FieldRef kThreshold = kArticoloSchema.at("txtSottoscorta");
    const auto stock = number(record, kStock);
    const auto threshold = number(record, kThreshold);
    if (!stock || !threshold)
        return Listed::Unreadable;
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
