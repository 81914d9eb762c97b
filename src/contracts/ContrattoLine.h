#pragma once

#include "archive/ListLine.h"
#include "contracts/ContrattoRecord.h"

#include <array>

// The one-line summary of a contract in the to-pay list, the search and their printouts.
inline constexpr std::array<LinePiece, 14> kContrattoLine{{
    piece::text("N. "),
    piece::column(kContrattoSchema.at("txtNumContratto"), " del ", kContrattoSchema.at("txtData"),
                  22),
    piece::text("  "),
    piece::column(kContrattoSchema.at("txtCliente"), 24),
    piece::text("  CF: "),
    piece::column(kContrattoSchema.at("txtCodFisc"), 16),
    piece::text("  Tel. "),
    piece::column(kContrattoSchema.at("txtRecapito"), 12),
    piece::text("  "),
    piece::column(kContrattoSchema.at("txtMarca"), 20),
    piece::text("  Targa: "),
    piece::column(kContrattoSchema.at("txtTarga"), 10),
    piece::text("  Prezzo: \xe2\x82\xac "),
    piece::full(kContrattoSchema.at("txtPrezzoAcq")),
}};
