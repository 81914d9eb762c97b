/*
 * Lays out the fixed-width contract record that both the sale and the purchase archives store. It
 * lists fifty-one fields in order, each with its width, and only chkDaSaldare is a yes/no field.
 * The offsets asserted below show that each field takes its width plus one byte. For example,
 * txtDitta is 250 wide at offset 0, so txtNumContratto starts at 251, and txtCliente at 251 + 31 +
 * 11 + 31 = 324.
 */
#pragma once

#include "archive/RecordSchema.h"

// TContrattoVendita and TContrattoAcquisto: one layout, only the parties' roles differ.
inline constexpr std::array<FieldDef, 51> kContrattoFields{{
    {"txtDitta", 250},
    {"txtNumContratto", 30},
    {"txtData", 10},
    {"txtLuogo", 30},
    {"txtCliente", 50},
    {"txtSesso", 1},
    {"txtIndirizzoRes", 50},
    {"txtComuneRes", 50},
    {"txtProvRes", 2},
    {"txtCapRes", 5},
    {"txtCodFisc", 16},
    {"txtRecapito", 50},
    {"txtDataNasc", 30},
    {"txtComuneNasc", 50},
    {"txtProvNasc", 2},
    {"txtTipoPat", 30},
    {"txtNumPat", 50},
    {"txtEnteRil", 50},
    {"txtDataRil", 30},
    {"txtDataSca", 30},
    {"txtBeni", 250},
    {"txtVeicolo", 50},
    {"txtMarca", 50},
    {"txtColore", 50},
    {"txtAlimentazione", 50},
    {"txtTarga", 30},
    {"txtTelaio", 50},
    {"txtAccessori", 250},
    {"txtCavalli", 30},
    {"txtKmAttuali", 30},
    {"txtImmatricolazione", 10},
    {"txtDataRev", 10},
    {"txtKmRev", 30},
    {"txtExProp", 20},
    {"txtDataConsegna", 10},
    {"txtOraConsegna", 5},
    {"txtLibretto", 250},
    {"txtPrezzoAcq", 10},
    {"txtConservazione", 250},
    {"txtCauzione", 10},
    {"txtPagamento", 250},
    {"txtPrivacy", 120},
    {"txtForo", 50},
    {"txtNote", 250},
    {"chkDaSaldare", 2, FieldKind::YesNo},
    {"lblFile01", 250},
    {"lblFile02", 250},
    {"lblFile03", 250},
    {"lblDesc01", 250},
    {"lblDesc02", 250},
    {"lblDesc03", 250},
}};

// Every FieldRef used by the views and the summary line comes from this schema by field name.
inline constexpr RecordSchema kContrattoSchema{kContrattoFields};

// These asserts pin the record size and sample offsets from start to end, so any change of width,
// order or field count that would misread existing records stops the build. The last field gives
// the size: 4233 + 250 + 1 = 4484.
static_assert(kContrattoSchema.size() == 4484);
static_assert(kContrattoSchema.at("txtNumContratto").offset == 251);
static_assert(kContrattoSchema.at("txtCliente").offset == 324);
static_assert(kContrattoSchema.at("txtBeni").offset == 836);
static_assert(kContrattoSchema.at("txtAccessori").offset == 1373);
static_assert(kContrattoSchema.at("txtDataConsegna").offset == 1760);
static_assert(kContrattoSchema.at("txtPrezzoAcq").offset == 2028);
static_assert(kContrattoSchema.at("txtPrivacy").offset == 2552);
static_assert(kContrattoSchema.at("txtNote").offset == 2724);
static_assert(kContrattoSchema.at("chkDaSaldare").offset == 2975);
static_assert(kContrattoSchema.at("lblDesc03").offset == 4233);
