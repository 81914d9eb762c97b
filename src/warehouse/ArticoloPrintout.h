/*
 * Pairs a printed label with the braced name of an article record field, one pair for each row of
 * the card printout. The lbl fields of the record are not printed.
 */
#pragma once

#include "forms/CardPrintout.h"
#include "warehouse/ArticoloRecord.h"

#include <array>

// The 24 rows of the article card printout.
inline constexpr std::array<PrintoutRow, cardRowCount> articoloPrintoutRows{{
    {"Codice articolo:", "{txtCodice}"},
    {"Tipologia:", "{txtTipologia}"},
    {"Marca:", "{txtMarca}"},
    {"Modello:", "{txtModello}"},
    {"Descrizione:", "{txtDescrizione}"},
    {"Accessori:", "{txtAccessori}"},
    {"Fornitore:", "{txtFornitore}"},
    {"Recapito preferenziale:", "{txtRecapiti}"},
    {"Data acquisto:", "{txtData}"},
    {"Documento acquisto:", "{txtDocumento}"},
    {"Modalità ordine merce:", "{txtOrdine}"},
    {"Giacenza:", "{txtGiacenza}"},
    {"Costo:", "{txtCosto}"},
    {"Valore (costo x giacenza):", "{txtValore}"},
    {"Preavviso sottoscorta:", "{txtSottoscorta}"},
    {"Prezzo:", "{txtPrezzo}"},
    {"Aliquota IVA:", "{txtPercIva}"},
    {"Prezzo con IVA:", "{txtPrezzo_con_Iva}"},
    {"Collocazione in magazzino:", "{txtCollocazione}"},
    {"Consumo pneumatici:", "{memConsumo}"},
    {"Aderenza pneumatici:", "{memAderenza}"},
    {"Rumorosità pneumatici:", "{memRumore}"},
    {"Onde nere pneumatici:", "{memOnde}"},
    {"Note:", "{txtNote}"},
}};
// Checked at build time against the article schema: renaming a record field or a placeholder here
// must keep printoutNamesKnown true, or compilation stops.
static_assert(printoutNamesKnown(kArticoloSchema, articoloPrintoutRows));
