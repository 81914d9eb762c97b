#pragma once

#include "archive/ListLine.h"
#include "fleet/AutomezzoRecord.h"

#include <array>

// The one-line summary of a vehicle in the fleet search, the vehicles for sale and their
// printouts.
inline constexpr std::array<LinePiece, 9> kAutomezzoLine{{
    piece::column(kAutomezzoSchema.at("txtMarca"), kAutomezzoSchema.at("txtModello"), 30),
    piece::text("  Targa: "),
    piece::column(kAutomezzoSchema.at("txtTarga"), 12),
    piece::text("  "),
    piece::column(kAutomezzoSchema.at("txtConducente"), 25),
    piece::text("  Tel. "),
    piece::column(kAutomezzoSchema.at("txtRecapito"), 15),
    piece::text("  "),
    piece::full(kAutomezzoSchema.at("txtNote")),
}};

inline QString automezzoLine(const char* record)
{
    return buildLine(kAutomezzoLine, record);
}
