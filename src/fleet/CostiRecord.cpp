/*
 * Names a vehicle's cost file and formats one cost as a list line.
 */
#include "fleet/CostiRecord.h"

#include "archive/Record.h"

QString costFileName(qint64 vehicle)
{
    // Vehicle 7 gives "Costi_Veicolo_7.pro".
    return QStringLiteral("Costi_Veicolo_") + QString::number(vehicle) + QStringLiteral(".pro");
}

QString costLine(const char* record)
{
    // Reads the amount from the record, then formats the line.
    return costLine(record, record::text(record, kCostoSchema.at("txtImporto")));
}

QString costLine(const char* record, const QString& amount)
{
    return buildLine(kCostoLineHead, record) + QStringLiteral("  Costo: € ") + amount;
}
