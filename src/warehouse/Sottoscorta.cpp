#include "warehouse/Sottoscorta.h"

#include "warehouse/ArticoloLine.h"
#include "warehouse/ArticoloRecord.h"

// The condition comes with the low-stock work; until then the list shows every article.
const ListView& sottoscortaView()
{
    static const ListView view{
        .objectName = "frmSottoscorta",
        .caption = " Materiali in Esaurimento",
        .source = fixedArchive(kArticoloSchema, kMagazzinoFile),
        .condition = [](const char*) { return true; },
        .line = kArticoloLine,
        .printTitle = "Materiali in esaurimento",
        .target = Area::Magazzino,
    };
    return view;
}
