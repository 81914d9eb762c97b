/*
 * Defines the three views over Clienti.pro on which the customer windows are built. They are the
 * search, with its criteria and the imports each routing word triggers; the list of customers
 * flagged for re-contact; and the 25-column export to Clienti.xls. Each view is a function-local
 * static built on the first call and kept for the life of the program, so the references returned
 * stay valid. Field references come from f at compile time, except in contractFields, which looks
 * the names up while running.
 */
#include "customers/ClientiViews.h"

#include "archive/Record.h"
#include "customers/ClienteLine.h"
#include "customers/ClienteRecord.h"

namespace {

// A field of the customer record, found while compiling.
consteval FieldRef f(std::string_view name)
{
    // Being consteval, every call is worked out while compiling, so f only takes names written in
    // the code.
    return kClienteSchema.at(name);
}

// A customer copied into a contract: the same eighteen fields, the payment terms renamed.
QList<std::pair<const char*, FieldValue>> contractFields()
{
    // The loop gives 17 pairs, each contract field named as its customer field; inserting at index
    // 11 puts txtPagamento, filled from txtEstremi, between txtProvNasc and txtVeicolo, making
    // eighteen.
    QList<std::pair<const char*, FieldValue>> fields;
    for (const char* name :
         {"txtCliente", "txtSesso", "txtIndirizzoRes", "txtCapRes", "txtComuneRes", "txtProvRes",
          "txtCodFisc", "txtRecapito", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtVeicolo",
          "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga"})
        fields.append({name, {kClienteSchema.ref(name)}});
    fields.insert(11, {"txtPagamento", {f("txtEstremi")}});
    return fields;
}

// The customer's own car goes into a contract only when it holds no vehicle yet: every field
// the fleet import fills, the price aside, is blank.
const QList<const char*> kOwnVehicle{"txtVeicolo",          "txtMarca",         "txtColore",
                                     "txtImmatricolazione", "txtAlimentazione", "txtTarga"};
// Ten contract fields are set against the six customer fields above, so the frame, horsepower,
// accessories and logbook fields must be blank too before the customer's car is copied.
const QList<const char*> kContractVehicle{
    "txtVeicolo", "txtMarca",   "txtTelaio",           "txtColore",    "txtAlimentazione",
    "txtTarga",   "txtCavalli", "txtImmatricolazione", "txtAccessori", "txtLibretto"};

} // namespace

const SearchView& trovaClientiView()
{
    // Each criterion's last number equals the capacity of its field in the customer record, for
    // example 11 for the VAT number, 16 for the fiscal code and 250 for issues and notes. Of the
    // imports, "clienti" copies the chosen record back whole and "flotta" fills four fleet fields,
    // taking txtProvCed from the province of residence. Both contract routes share contractFields
    // and the same vehicle guard.
    static const SearchView view{
        .objectName = "frmTrovaClienti",
        .caption = " Trova Clienti in archivio",
        .source = fixedArchive(kClienteSchema, kClientiFile),
        .criteria =
            {
                {"txtCliente", "Cognome e nome Cliente:", f("txtCliente"), 50},
                {"txtComuneRes", "Comune di residenza:", f("txtComuneRes"), 50},
                {"txtPartitaIva", "Partita IVA:", f("txtPartitaIva"), 11},
                {"txtCodFisc", "Codice fiscale:", f("txtCodFisc"), 16},
                {"txtVeicolo", "Tipo veicolo:", f("txtVeicolo"), 50},
                {"txtMarca", "Marca e modello:", f("txtMarca"), 50},
                {"txtAlimentazione", "Alimentazione:", f("txtAlimentazione"), 50},
                {"txtTarga", "Targa:", f("txtTarga"), 30},
                {"txtQuestioni", "Questioni in sospeso:", f("txtQuestioni"), 250},
                {"txtNote", "Note:", f("txtNote"), 250},
            },
        .line = kClienteLine,
        .printTitle = "Riepilogo Clienti",
        .imports =
            {
                {.routingWord = "clienti", .window = Area::Clienti, .wholeRecord = true},
                {.routingWord = "flotta",
                 .window = Area::Flotta,
                 .fields = {{"txtConducente", {f("txtCliente")}},
                            {"txtProvCed", {f("txtProvRes")}},
                            {"txtCodFiscCed", {f("txtCodFisc")}},
                            {"txtRecapito", {f("txtRecapito")}}}},
                {.routingWord = "contrattiven",
                 .window = Area::ContrattiVendita,
                 .fields = contractFields(),
                 .guarded = kOwnVehicle,
                 .onlyWhenBlank = kContractVehicle},
                {.routingWord = "contrattiacq",
                 .window = Area::ContrattiAcquisto,
                 .fields = contractFields(),
                 .guarded = kOwnVehicle,
                 .onlyWhenBlank = kContractVehicle},
            },
    };
    return view;
}

const ListView& ricontattaView()
{
    // Lists only the records whose chkRicontatta reads as yes; through kRicontattaLine each line
    // ends with the pending issues instead of the notes.
    static const ListView view{
        .objectName = "frmRicontatta",
        .caption = " Riepilogo Clienti da ricontattare",
        .source = fixedArchive(kClienteSchema, kClientiFile),
        .condition =
            [](const char* record) {
                // Comparing with true keeps any result other than a plain yes out of the list.
                return record::yesNo(record, kClienteSchema.at("chkRicontatta")) == true;
            },
        .line = kRicontattaLine,
        .printTitle = "Riepilogo Clienti da ricontattare",
        .target = Area::Clienti,
    };
    return view;
}

const ExportView& expClientiView()
{
    // Each column gives two captions and two widths, which differ in places, as with Data
    // immatricolazione against Anno immatricolazione. The birth and residence columns each take
    // the town and its province. Sex, postcode, the re-contact flag and the attachment labels are
    // not exported.
    static const ExportView view{
        .objectName = "frmExpClienti",
        .caption = " Esporta archivio Clienti in Microsoft Excel",
        .source = fixedArchive(kClienteSchema, kClientiFile),
        .columns =
            {
                {"Cognome e nome Cliente", 250, "Cognome e nome Cliente", 250, {f("txtCliente")}},
                {"Data di nascita", 120, "Data di nascita", 200, {f("txtDataNasc")}},
                {"Comune / Stato estero di nascita",
                 250,
                 "Comune di nascita",
                 250,
                 {f("txtComuneNasc"), f("txtProvNasc")}},
                {"Recapito preferenziale", 200, "Recapito preferenziale", 250, {f("txtRecapito")}},
                {"Indirizzo di residenza",
                 250,
                 "Indirizzo di residenza",
                 300,
                 {f("txtIndirizzoRes")}},
                {"Comune di residenza",
                 250,
                 "Comune di residenza",
                 250,
                 {f("txtComuneRes"), f("txtProvRes")}},
                {"Modalità di pagamento", 250, "Modalità di pagamento", 250, {f("txtEstremi")}},
                {"Tel. casa", 200, "Tel. casa", 250, {f("txtTelCasa")}},
                {"Tel. ufficio", 200, "Tel. ufficio", 250, {f("txtTelUff")}},
                {"Tel. cellulare", 200, "Tel. cellulare", 250, {f("txtTelCel")}},
                {"Fax", 200, "Fax", 250, {f("txtFax")}},
                {"E-mail", 250, "E-mail", 250, {f("txtEmail")}},
                {"Codice fiscale", 150, "Codice fiscale", 250, {f("txtCodFisc")}},
                {"Partita IVA", 150, "Partita IVA", 250, {f("txtPartitaIva")}},
                {"Carta di credito n.", 250, "Carta di credito n.", 300, {f("txtCarta")}},
                {"Scadenza", 160, "Scadenza", 150, {f("txtScadeCarta")}},
                {"IBAN", 250, "IBAN", 300, {f("txtIban")}},
                {"Tipo veicolo", 250, "Tipo veicolo", 250, {f("txtVeicolo")}},
                {"Marca e modello", 250, "Marca e modello", 250, {f("txtMarca")}},
                {"Colore", 250, "Colore", 250, {f("txtColore")}},
                {"Data immatricolazione",
                 200,
                 "Anno immatricolazione",
                 200,
                 {f("txtImmatricolazione")}},
                {"Alimentazione", 250, "Alimentazione", 250, {f("txtAlimentazione")}},
                {"Targa", 150, "Targa", 200, {f("txtTarga")}},
                {"Questioni in sospeso", 300, "Questioni in sospeso", 300, {f("txtQuestioni")}},
                {"Note", 350, "Note", 300, {f("txtNote")}},
            },
        .fileName = "Clienti.xls",
        .sheetName = "Riepilogo Clienti",
        .help = HelpTopicId::EsportaClienti,
    };
    return view;
}
