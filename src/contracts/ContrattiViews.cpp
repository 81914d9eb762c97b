/*
 * Builds the three companion views of a contract window (the list of contracts still to pay, the
 * search and the spreadsheet export) for each contract kind. One builder per view is fed either
 * the sale or the purchase texts. Every builder reads the same archive through kContrattoSchema
 * and takes its fields by name, so both kinds share fields, criteria, columns and summary line.
 * They differ only in window names, captions, file names and the customer's role. Each public
 * getter keeps its two views in function-local statics, so every call for a kind returns the same
 * object for the life of the program.
 */
#include "contracts/ContrattiViews.h"

#include "archive/Record.h"
#include "contracts/ContrattoLine.h"
#include "contracts/ContrattoRecord.h"

namespace {

// Being consteval, each call is evaluated while compiling, so the FieldRef of a name is fixed in
// the build rather than looked up in kContrattoSchema at run time, even inside the list's filter
// lambda.
consteval FieldRef f(std::string_view name)
{
    return kContrattoSchema.at(name);
}

// What the companion windows of a sale and of a purchase say differently.
struct ViewTexts {
    const char* listName;
    const char* listCaption;
    const char* listTitle;
    const char* searchName;
    const char* searchCaption;
    const char* searchTitle;
    // The routing word a search result carries to open its record in the kind's contract window;
    // kindOfRoute in Impostazioni.cpp accepts exactly these two words.
    const char* routingWord;
    Area area;
    // customerCaption, with its colon, labels the search box; customerHeader, without it, heads
    // the export column; both name the other party, the buyer for a sale and the seller for a
    // purchase.
    const char* customerCaption;
    const char* exportName;
    const char* exportCaption;
    const char* exportFile;
    const char* sheetName;
    const char* customerHeader;
};

// Positional initialisation: the texts must stay in the order of the ViewTexts members, or a
// caption lands in a name slot without any compile error.
const ViewTexts kVendita{
    "frmDaSaldareVen",
    " Riepilogo Contratti vendita veicoli da saldare",
    "Riepilogo contratti vendita veicoli da saldare",
    "frmTrovaContrattiVen",
    " Trova Contratti vendita veicoli in archivio",
    "Riepilogo contratti vendita veicoli",
    "contrattiven",
    Area::ContrattiVendita,
    "Cognome e nome Acquirente:",
    "frmExpContrattiVen",
    " Esporta archivio contratti vendita veicoli in Microsoft Excel",
    "Contratti_Vendita_Veicoli.xls",
    "Contratti Vendita Veicoli",
    "Cognome e nome Acquirente",
};

// Mirrors kVendita entry by entry; only the word acquisto, the party role and the area differ.
const ViewTexts kAcquisto{
    "frmDaSaldareAcq",
    " Riepilogo Contratti acquisto veicoli da saldare",
    "Riepilogo contratti acquisto veicoli da saldare",
    "frmTrovaContrattiAcq",
    " Trova Contratti acquisto veicoli in archivio",
    "Riepilogo contratti acquisto veicoli",
    "contrattiacq",
    Area::ContrattiAcquisto,
    "Cognome e nome Venditore:",
    "frmExpContrattiAcq",
    " Esporta archivio contratti acquisto veicoli in Microsoft Excel",
    "Contratti_Acquisto_Veicoli.xls",
    "Contratti Acquisto Veicoli",
    "Cognome e nome Venditore",
};

// The list keeps only the records whose yes/no field chkDaSaldare compares equal to true, and
// prints each one as the shared one-line summary.
ListView makeList(const ViewTexts& t)
{
    return {
        .objectName = t.listName,
        .caption = t.listCaption,
        .source = openersArchive(kContrattoSchema),
        .condition =
            [](const char* record) { return record::yesNo(record, f("chkDaSaldare")) == true; },
        .line = kContrattoLine,
        .printTitle = t.listTitle,
        .target = t.area,
    };
}

// The ten criteria each give the widget name, caption, field and a length equal to that field's
// width in the schema. For example, txtCodFisc is 16 and txtNote is 250. The import hands the
// whole record on with the kind's routing word.
SearchView makeSearch(const ViewTexts& t)
{
    return {
        .objectName = t.searchName,
        .caption = t.searchCaption,
        .source = openersArchive(kContrattoSchema),
        .criteria =
            {
                {"txtNumContratto", "Contratto n.", f("txtNumContratto"), 30},
                {"txtData", "Data stipula:", f("txtData"), 10},
                {"txtCliente", t.customerCaption, f("txtCliente"), 50},
                {"txtCodFisc", "Codice Fiscale:", f("txtCodFisc"), 16},
                {"txtComuneRes", "Comune di residenza:", f("txtComuneRes"), 50},
                {"txtDataNasc", "Data di nascita (gg/mm/aaaa):", f("txtDataNasc"), 30},
                {"txtMarca", "Marca e modello veicolo:", f("txtMarca"), 50},
                {"txtTarga", "Targa:", f("txtTarga"), 30},
                {"txtAccessori", "Accessori in dotazione:", f("txtAccessori"), 250},
                {"txtNote", "Note:", f("txtNote"), 250},
            },
        .line = kContrattoLine,
        .printTitle = t.searchTitle,
        .imports = {{.routingWord = t.routingWord, .window = t.area, .wholeRecord = true}},
    };
}

// Fills both header and width pairs of an ExportColumn with the same values; the revision-date
// column in makeExport is spelled out because its two headers differ.
ExportColumn column(const char* header, int width, FieldValue value)
{
    return {header, width, header, width, value};
}

// Twenty-five columns in archive order. The residence column takes two fields, the town and its
// province.
ExportView makeExport(const ViewTexts& t)
{
    return {
        .objectName = t.exportName,
        .caption = t.exportCaption,
        .source = openersArchive(kContrattoSchema),
        .columns =
            {
                column("Contratto n.", 160, {f("txtNumContratto")}),
                column("Data stipula", 120, {f("txtData")}),
                column(t.customerHeader, 250, {f("txtCliente")}),
                column("Via e numero civico", 250, {f("txtIndirizzoRes")}),
                column("Comune di residenza", 250, {f("txtComuneRes"), f("txtProvRes")}),
                column("Codice Fiscale", 150, {f("txtCodFisc")}),
                column("Telefono", 200, {f("txtRecapito")}),
                column("Documenti, chiavi e altri beni", 300, {f("txtBeni")}),
                column("Marca e modello veicolo", 250, {f("txtMarca")}),
                column("Colore", 250, {f("txtColore")}),
                column("Alimentazione", 250, {f("txtAlimentazione")}),
                column("Targa", 150, {f("txtTarga")}),
                column("Telaio", 200, {f("txtTelaio")}),
                column("Accessori in dotazione", 300, {f("txtAccessori")}),
                column("Cavalli fiscali", 150, {f("txtCavalli")}),
                column("Chilometraggio attuale", 200, {f("txtKmAttuali")}),
                column("Immatricolazione", 150, {f("txtImmatricolazione")}),
                {"Data ultima revisione", 150, "Ultima revisione", 150, {f("txtDataRev")}},
                column("Data consegna", 150, {f("txtDataConsegna")}),
                column("Ora consegna", 150, {f("txtOraConsegna")}),
                column("Prezzo acquisto", 150, {f("txtPrezzoAcq")}),
                column("Stato conservazione", 300, {f("txtConservazione")}),
                column("Imp. cauzione", 150, {f("txtCauzione")}),
                column("Modalità di pagamento", 250, {f("txtPagamento")}),
                column("Note", 300, {f("txtNote")}),
            },
        .fileName = t.exportFile,
        .sheetName = t.sheetName,
        .help = HelpTopicId::EsportaContratti,
    };
}

} // namespace

// Both statics are built the first time control reaches them, which is the first call for either
// kind. C++ makes that first initialisation run once even under concurrent calls.
const ListView& daSaldareView(ContractKind kind)
{
    static const ListView vendita = makeList(kVendita);
    static const ListView acquisto = makeList(kAcquisto);
    return kind == ContractKind::Vendita ? vendita : acquisto;
}

const SearchView& trovaContrattiView(ContractKind kind)
{
    static const SearchView vendita = makeSearch(kVendita);
    static const SearchView acquisto = makeSearch(kAcquisto);
    return kind == ContractKind::Vendita ? vendita : acquisto;
}

const ExportView& expContrattiView(ContractKind kind)
{
    static const ExportView vendita = makeExport(kVendita);
    static const ExportView acquisto = makeExport(kAcquisto);
    return kind == ContractKind::Vendita ? vendita : acquisto;
}
