/*
 * Lays out the fixed-width vehicle record as field names and widths in file order. Other code
 * finds a field's place by name through kAutomezzoSchema.at, and the record number in the file
 * also names the vehicle's cost file.
 */
#pragma once

#include "archive/RecordSchema.h"

// TAutomezzo, the record of "Flotta_Automezzi.pro". A vehicle's number in the file names its
// cost sheet, so records are never removed or moved.
inline constexpr std::array<FieldDef, 39> kAutomezzoFields{{
    {"txtVeicolo", 50},
    {"txtMarca", 50},
    {"txtModello", 50},
    {"txtColore", 50},
    {"txtAlimentazione", 50},
    {"txtTarga", 30},
    {"txtImpianti", 250},
    {"txtTelaio", 50},
    {"txtImmatricolazione", 30},
    {"txtCilindrata", 30},
    {"txtCavalli", 30},
    {"txtPrezzoAcq", 30},
    {"txtPosti", 30},
    {"txtPeso", 30},
    {"txtLitro", 30},
    {"txtPneumatici", 120},
    {"txtAssi", 30},
    {"txtAmbientale", 30},
    {"txtOfficina", 250},
    {"txtCompagnia", 50},
    {"txtIncidenti", 250},
    {"txtStato", 30},
    {"txtConducente", 50},
    {"txtRecapito", 50},
    {"chkDisponibile", 2, FieldKind::YesNo},
    {"txtNote", 250},
    {"txtCategoria", 2},
    {"txtDataCarico", 8},
    {"txtDataScarico", 8},
    {"txtCodFiscCed", 16},
    {"txtProvCed", 2},
    {"txtCodFiscNot", 16},
    {"txtRepertorio", 9},
    {"lblFile01", 250},
    {"lblFile02", 250},
    {"lblFile03", 250},
    {"lblDesc01", 250},
    {"lblDesc02", 250},
    {"lblDesc03", 250},
}};
// The widths add up to 3463, and recordSize counts 39 bytes more, as many as there are fields;
// changing any width breaks this check.
static_assert(recordSize(kAutomezzoFields) == 3502);

// The order of kAutomezzoFields is the order in the file, so reordering it misreads existing
// records.
inline constexpr RecordSchema kAutomezzoSchema{kAutomezzoFields};
// The archive file of the vehicle card, given to flottaCard as its archive file name.
inline constexpr const char* kFlottaFile = "Flotta_Automezzi.pro";
