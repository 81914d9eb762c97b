#pragma once

#include "archive/CardPrintout.h"

#include <QString>

#include <array>

// The customer card printout: title, file and the 24 rows.
inline constexpr const char* clienteTitle = "SCHEDA ANAGRAFICA CLIENTE";
inline constexpr const char* clientePdf = "Cliente.pdf";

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

inline CardRows clientePrintout(const FieldText& field)
{
    return printoutRows(clientePrintoutRows, field);
}

// Print, preview or PDF of the customer card, from the fields on screen.
inline void printCliente(Context& ctx, QWidget* owner, CardOutput mode, const FieldText& field)
{
    printCard(ctx, owner, mode, QString::fromUtf8(clienteTitle), clientePrintout(field),
              QString::fromUtf8(clientePdf));
}
