/*
 * Describes the fixed-size customer record stored in Clienti.pro, which the other customer code
 * reads through: 36 named fields, each with a capacity, all of them text except the yes/no
 * re-contact flag, plus the schema and the file name.
 */
#pragma once

#include "archive/RecordSchema.h"

// TCliente, the record of "Clienti.pro".
inline constexpr std::array<FieldDef, 36> kClienteFields{{
    {"txtCliente", 50},
    {"txtDataNasc", 30},
    {"txtComuneNasc", 50},
    {"txtProvNasc", 2},
    {"txtSesso", 1},
    {"txtRecapito", 50},
    {"txtIndirizzoRes", 50},
    {"txtProvRes", 2},
    {"txtComuneRes", 50},
    {"txtCapRes", 5},
    {"txtEstremi", 250},
    {"txtTelCasa", 30},
    {"txtTelUff", 30},
    {"txtTelCel", 30},
    {"txtFax", 30},
    {"txtEmail", 50},
    {"txtCodFisc", 16},
    {"txtCarta", 30},
    {"txtScadeCarta", 30},
    {"txtPartitaIva", 11},
    {"txtIban", 27},
    {"txtVeicolo", 50},
    {"txtMarca", 50},
    {"txtColore", 50},
    {"txtImmatricolazione", 30},
    {"txtAlimentazione", 50},
    {"txtTarga", 30},
    {"txtQuestioni", 250},
    {"txtNote", 250},
    {"chkRicontatta", 2, FieldKind::YesNo},
    {"lblFile01", 250},
    {"lblFile02", 250},
    {"lblFile03", 250},
    {"lblDesc01", 250},
    {"lblDesc02", 250},
    {"lblDesc03", 250},
}};
// The capacities add up to 3086, which is 36 short of this total, and the record has 36 fields;
// changing any capacity or the number of fields fails here.
static_assert(recordSize(kClienteFields) == 3122);

inline constexpr RecordSchema kClienteSchema{kClienteFields};
inline constexpr const char* kClientiFile = "Clienti.pro";
