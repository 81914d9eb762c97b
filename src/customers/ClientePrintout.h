/*
 * Lists the 24 caption and template pairs of the customer card printout. Each name in braces names
 * a field of the customer record, and the text around the names is kept as written. Rows with two
 * names, such as the birth town and province, put both into one line with the text between them.
 */
#pragma once

#include "customers/ClienteRecord.h"
#include "forms/CardPrintout.h"

#include <array>

// The 24 rows of the customer card printout.
inline constexpr std::array<PrintoutRow, cardRowCount> clientePrintoutRows{{
    {"Cognome e nome:", "{txtCliente}"},
    {"Data di nascita:", "{txtDataNasc}"},
    {"Comune di nascita:", "{txtComuneNasc} {txtProvNasc}"},
    {"Sesso:", "{txtSesso}"},
    {"Recapito preferenziale:", "{txtRecapito}"},
    {"Indirizzo di residenza:", "{txtIndirizzoRes}"},
    {"Comune di residenza:", "{txtComuneRes} {txtProvRes}"},
    {"Modalità pagamento:", "{txtEstremi}"},
    {"Tel. casa:", "{txtTelCasa}"},
    {"Tel. ufficio:", "{txtTelUff}"},
    {"Tel. cellulare:", "{txtTelCel}"},
    {"Fax:", "{txtFax}"},
    {"E-mail:", "{txtEmail}"},
    {"Codice fiscale:", "{txtCodFisc}"},
    {"Partita IVA:", "{txtPartitaIva}"},
    {"Carta di credito:", "N. {txtCarta}  -  Scadenza: {txtScadeCarta}"},
    {"IBAN:", "{txtIban}"},
    {"Tipo veicolo:", "{txtVeicolo}"},
    {"Marca e modello:", "{txtMarca}  -  Colore: {txtColore}"},
    {"Targa:", "{txtTarga}"},
    {"Data immatricolazione:", "{txtImmatricolazione}"},
    {"Alimentazione:", "{txtAlimentazione}"},
    {"Questioni in sospeso:", "{txtQuestioni}"},
    {"Note:", "{txtNote}"},
}};
// The build stops unless printoutNamesKnown accepts every row against the customer schema.
static_assert(printoutNamesKnown(kClienteSchema, clientePrintoutRows));
