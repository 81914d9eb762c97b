#include "fleet/CostiRecord.h"

#include "archive/Record.h"

QString costFileName(qint64 vehicle)
{
    return QStringLiteral("Costi_Veicolo_") + QString::number(vehicle) + QStringLiteral(".pro");
}

QString costLine(const char* record)
{
    return buildLine(kCostoLineHead, record) + QStringLiteral("  Costo: € ") +
           record::text(record, kCostoSchema.at("txtImporto"));
}
