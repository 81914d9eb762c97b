/*
 * Pairs each printed label with a template whose braced names are vehicle record fields; the
 * second row puts make and model in one cell, separated by a space. Some stored fields, such as
 * txtPeso, txtAssi, txtOfficina, txtCategoria, the load and unload dates, txtProvCed and the
 * attachment labels, have no row.
 */
#pragma once

#include "fleet/AutomezzoRecord.h"
#include "forms/CardPrintout.h"

#include <array>

// The 24 rows of the vehicle card printout.
inline constexpr std::array<PrintoutRow, cardRowCount> automezzoPrintoutRows{{
    {"Tipo veicolo:", "{txtVeicolo}"},
    {"Marca e modello:", "{txtMarca} {txtModello}"},
    {"Colore:", "{txtColore}"},
    {"Alimentazione:", "{txtAlimentazione}"},
    {"Targa:", "{txtTarga}"},
    {"Impianti e accessori:", "{txtImpianti}"},
    {"Telaio:", "{txtTelaio}"},
    {"Data immatricolazione:", "{txtImmatricolazione}"},
    {"Cilindrata:", "{txtCilindrata}"},
    {"Cavalli fiscali / kW:", "{txtCavalli}"},
    {"Prezzo:", "{txtPrezzoAcq}"},
    {"Codice Fiscale Notaio:", "{txtCodFiscNot}"},
    {"Numero posti:", "{txtPosti}"},
    {"Numero repertorio:", "{txtRepertorio}"},
    {"Km al litro:", "{txtLitro}"},
    {"Pneumatici:", "{txtPneumatici}"},
    {"Compatibilità ambientale:", "{txtAmbientale}"},
    {"Compagnia assicurazione:", "{txtCompagnia}"},
    {"Incidenti subiti:", "{txtIncidenti}"},
    {"Stato veicolo:", "{txtStato}"},
    {"Acquirente o proprietario:", "{txtConducente}"},
    {"Codice Fiscale:", "{txtCodFiscCed}"},
    {"Recapito preferenziale:", "{txtRecapito}"},
    {"Note:", "{txtNote}"},
}};
// The build stops if printoutNamesKnown rejects any braced name in the rows when checked against
// kAutomezzoSchema.
static_assert(printoutNamesKnown(kAutomezzoSchema, automezzoPrintoutRows));
