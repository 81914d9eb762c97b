#pragma once

#include "archive/RecordSchema.h"

// TArticolo, the record of "Magazzino.pro". Amounts, quantities and the VAT rate are texts; the
// last two fields travel with the record though no control fills them.
inline constexpr std::array<FieldDef, 32> kArticoloFields{{
    {"txtCodice", 30},         {"txtTipologia", 250},    {"txtMarca", 250},
    {"txtModello", 250},       {"txtAccessori", 250},    {"txtDescrizione", 250},
    {"txtFornitore", 250},     {"txtRecapiti", 50},      {"txtData", 50},
    {"txtCosto", 15},          {"txtValore", 15},        {"txtDocumento", 250},
    {"txtOrdine", 250},        {"txtPrezzo", 15},        {"txtPercIva", 2},
    {"txtPrezzo_con_Iva", 15}, {"txtCollocazione", 250}, {"txtGiacenza", 15},
    {"txtSottoscorta", 15},    {"memConsumo", 12},       {"memAderenza", 12},
    {"memRumore", 12},         {"memOnde", 12},          {"txtNote", 250},
    {"lblFile01", 250},        {"lblFile02", 250},       {"lblFile03", 250},
    {"lblDesc01", 250},        {"lblDesc02", 250},       {"lblDesc03", 250},
    {"lblCartella", 250},      {"lblCartellaDesc", 250},
}};
static_assert(recordSize(kArticoloFields) == 4802);

inline constexpr RecordSchema kArticoloSchema{kArticoloFields};
inline constexpr const char* kMagazzinoFile = "Magazzino.pro";
