#pragma once

#include "archive/ListLine.h"
#include "archive/RecordSchema.h"

#include <QString>

#include <array>

// TCostoVeicolo, one cost of one vehicle. The costs of the vehicle at number n live in
// "Costi_Veicolo_<n>.pro"; no vehicle key is stored in them, so the vehicle's number is the tie.
inline constexpr std::array<FieldDef, 5> kCostoFields{{
    {"txtData", 10},
    {"txtCausale", 40},
    {"txtPagatore", 26},
    {"txtBeneficiario", 26},
    {"txtImporto", 15},
}};
static_assert(recordSize(kCostoFields) == 122);

inline constexpr RecordSchema kCostoSchema{kCostoFields};

// The cost file of a vehicle, named by its record number alone.
QString costFileName(qint64 vehicle);

// The line of a cost up to its amount; the amount follows after "  Costo: € ", which a line
// piece cannot hold (it is not Latin-1).
inline constexpr std::array<LinePiece, 8> kCostoLineHead{{
    piece::text("Data: "),
    piece::column(kCostoSchema.at("txtData"), 10),
    piece::text("   Da: "),
    piece::column(kCostoSchema.at("txtPagatore"), 26),
    piece::text("   A: "),
    piece::column(kCostoSchema.at("txtBeneficiario"), 26),
    piece::text("  Causale: "),
    piece::column(kCostoSchema.at("txtCausale"), 40),
}};

QString costLine(const char* record);
// The same with the amount already read, trimmed.
QString costLine(const char* record, const QString& amount);
