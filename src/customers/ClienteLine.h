#pragma once

#include "archive/ListLine.h"
#include "customers/ClienteRecord.h"

#include <array>

// The one-line summary of a customer in the search list and its printout.
inline constexpr std::array<LinePiece, 9> kClienteLine{{
    piece::column(kClienteSchema.at("txtCliente"), 30),
    piece::text("  Tel. "),
    piece::column(kClienteSchema.at("txtRecapito"), 20),
    piece::text("  "),
    piece::column(kClienteSchema.at("txtMarca"), 20),
    piece::text("  Targa: "),
    piece::column(kClienteSchema.at("txtTarga"), 10),
    piece::text("  "),
    piece::full(kClienteSchema.at("txtNote")),
}};

// The same with the pending issues in place of the notes: the customers to re-contact.
inline constexpr std::array<LinePiece, 9> kRicontattaLine{{
    kClienteLine[0],
    kClienteLine[1],
    kClienteLine[2],
    kClienteLine[3],
    kClienteLine[4],
    kClienteLine[5],
    kClienteLine[6],
    kClienteLine[7],
    piece::full(kClienteSchema.at("txtQuestioni")),
}};

inline QString clienteLine(const char* record)
{
    return buildLine(kClienteLine, record);
}
