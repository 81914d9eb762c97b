#pragma once

#include "archive/ListLine.h"
#include "warehouse/ArticoloRecord.h"

#include <array>

// The one-line summary of an article in the warehouse search, the low-stock list and their
// printouts.
inline constexpr std::array<LinePiece, 9> kArticoloLine{{
    piece::column(kArticoloSchema.at("txtCodice"), 30),
    piece::text("  "),
    piece::column(kArticoloSchema.at("txtMarca"), kArticoloSchema.at("txtModello"), 40),
    piece::text("  Costo: "),
    piece::column(kArticoloSchema.at("txtCosto"), 12),
    piece::text("  Giacenza: "),
    piece::column(kArticoloSchema.at("txtGiacenza"), 12),
    piece::text("  Note: "),
    piece::full(kArticoloSchema.at("txtNote")),
}};

inline QString articoloLine(const char* record)
{
    return buildLine(kArticoloLine, record);
}
