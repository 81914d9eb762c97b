/*
 * Describes the three fleet windows: the search, the list of vehicles for sale and the Excel
 * export. All three read the vehicle schema from the fixed fleet file. Each accessor builds its
 * description once, in a function-local static, and returns a reference to it, so every window of
 * that kind shares one description. Field references come from f, which resolves each name during
 * compilation, so the views hold no name lookups to run at run time.
 */
#include "fleet/FlottaViews.h"

#include "archive/Record.h"
#include "fleet/AutomezzoLine.h"
#include "fleet/AutomezzoRecord.h"

namespace {

// A field of the vehicle record, found while compiling.
consteval FieldRef f(std::string_view name)
{
    // Being consteval, every call must be a constant expression, so the name passed must itself be
    // known at compile time.
    return kAutomezzoSchema.at(name);
}

// A vehicle copied into a contract: eleven fields, make and model joined, three renamed.
QList<std::pair<const char*, FieldValue>> contractFields()
{
    // Each call builds a new list, so the purchase and sale imports each get their own copy of the
    // same mapping. Target controls are on the left and vehicle fields on the right. For example,
    // a record with make "Fiat" and model "Panda" fills txtMarca with "Fiat Panda" through
    // valueText.
    return {{"txtVeicolo", {f("txtVeicolo")}},
            {"txtMarca", {f("txtMarca"), f("txtModello")}},
            {"txtTelaio", {f("txtTelaio")}},
            {"txtColore", {f("txtColore")}},
            {"txtAlimentazione", {f("txtAlimentazione")}},
            {"txtTarga", {f("txtTarga")}},
            {"txtCavalli", {f("txtCavalli")}},
            {"txtImmatricolazione", {f("txtImmatricolazione")}},
            {"txtAccessori", {f("txtImpianti")}},
            {"txtLibretto", {f("txtOfficina")}},
            {"txtPrezzoAcq", {f("txtPrezzoAcq")}}};
}

// A column the grid shows under the header and width the file gives it.
ExportColumn column(const char* header, int width, FieldValue value)
{
    // The file header and width simply repeat the grid's. For example, column("Targa", 200, ...)
    // gives gridHeader and fileHeader "Targa", and gridWidth and fileWidth 200.
    return {header, width, header, width, value};
}

} // namespace

const SearchView& trovaFlottaView()
{
    // The static is initialised on the first call only, and later calls return the same object.
    // The txtCodFisc criterion and the schedule's txtCodFisc control both read the record field
    // txtCodFiscCed. The customer card receives make and model joined in txtMarca, while the
    // schedule gets them as separate controls. The maximum lengths run from 16 for the tax code to
    // 250 for incidents and notes. Of the five imports, only the one routed by "flotta" loads the
    // whole record.
    static const SearchView view{
        .objectName = "frmTrovaFlotta",
        .caption = " Trova automezzi in archivio",
        .source = fixedArchive(kAutomezzoSchema, kFlottaFile),
        .criteria =
            {
                {"txtVeicolo", "Tipo veicolo:", f("txtVeicolo"), 50},
                {"txtAlimentazione", "Alimentazione:", f("txtAlimentazione"), 50},
                {"txtMarca", "Marca:", f("txtMarca"), 50},
                {"txtModello", "Modello:", f("txtModello"), 50},
                {"txtTarga", "Targa:", f("txtTarga"), 30},
                {"txtTelaio", "Telaio:", f("txtTelaio"), 50},
                {"txtConducente", "Acquirente o proprietario:", f("txtConducente"), 50},
                {"txtCodFisc", "Codice Fiscale:", f("txtCodFiscCed"), 16},
                {"txtIncidenti", "Incidenti subiti:", f("txtIncidenti"), 250},
                {"txtNote", "Note:", f("txtNote"), 250},
            },
        .line = kAutomezzoLine,
        .printTitle = "Riepilogo parco automezzi",
        .imports =
            {
                {.routingWord = "flotta", .window = Area::Flotta, .wholeRecord = true},
                {.routingWord = "clienti",
                 .window = Area::Clienti,
                 .fields = {{"txtVeicolo", {f("txtVeicolo")}},
                            {"txtMarca", {f("txtMarca"), f("txtModello")}},
                            {"txtColore", {f("txtColore")}},
                            {"txtImmatricolazione", {f("txtImmatricolazione")}},
                            {"txtAlimentazione", {f("txtAlimentazione")}},
                            {"txtTarga", {f("txtTarga")}}}},
                {.routingWord = "scadenzario",
                 .window = Area::Scadenzario,
                 .fields = {{"txtVeicolo", {f("txtVeicolo")}},
                            {"txtMarca", {f("txtMarca")}},
                            {"txtModello", {f("txtModello")}},
                            {"txtColore", {f("txtColore")}},
                            {"txtAlimentazione", {f("txtAlimentazione")}},
                            {"txtTarga", {f("txtTarga")}},
                            {"txtConducente", {f("txtConducente")}},
                            {"txtCodFisc", {f("txtCodFiscCed")}},
                            {"txtRecapito", {f("txtRecapito")}}}},
                {.routingWord = "contrattiacq",
                 .window = Area::ContrattiAcquisto,
                 .fields = contractFields()},
                {.routingWord = "contrattiven",
                 .window = Area::ContrattiVendita,
                 .fields = contractFields()},
            },
    };
    // The reference stays valid for the rest of the program, because it names the static.
    return view;
}

const ListView& disponibiliView()
{
    // It uses condition rather than judge, so no record is ever counted as Unreadable. A
    // double-click loads the chosen vehicle into the fleet card named by target.
    static const ListView view{
        .objectName = "frmDisponibili",
        .caption = " Riepilogo automezzi in vendita",
        .source = fixedArchive(kAutomezzoSchema, kFlottaFile),
        .condition =
            [](const char* record) {
                // A vehicle is listed only when its yes/no field chkDisponibile compares equal to
                // true; any other result leaves it out.
                return record::yesNo(record, kAutomezzoSchema.at("chkDisponibile")) == true;
            },
        .line = kAutomezzoLine,
        .printTitle = "Riepilogo automezzi in vendita",
        .target = Area::Flotta,
    };
    // This returns the same static on every call.
    return view;
}

const ExportView& expFlottaView()
{
    // There are twenty-five columns, written in this order to Flotta_Automezzi.xls in the program
    // folder under the sheet "Flotta Automezzi". condition and before are left empty here, unlike
    // in the deadline lists.
    static const ExportView view{
        .objectName = "frmExpFlotta",
        .caption = " Esporta archivio Flotta Automezzi in Microsoft Excel",
        .source = fixedArchive(kAutomezzoSchema, kFlottaFile),
        .columns =
            {
                column("Tipo veicolo", 250, {f("txtVeicolo")}),
                column("Categoria", 120, {f("txtCategoria")}),
                column("Marca e modello", 250, {f("txtMarca"), f("txtModello")}),
                column("Colore", 250, {f("txtColore")}),
                column("Alimentazione", 200, {f("txtAlimentazione")}),
                column("Targa", 200, {f("txtTarga")}),
                column("Impianti e accessori", 300, {f("txtImpianti")}),
                column("Telaio", 250, {f("txtTelaio")}),
                column("Data immatricolazione", 200, {f("txtImmatricolazione")}),
                column("Cilindrata", 200, {f("txtCilindrata")}),
                column("Cavalli fiscali / kW", 200, {f("txtCavalli")}),
                column("Prezzo", 150, {f("txtPrezzoAcq")}),
                column("Numero posti", 150, {f("txtPosti")}),
                column("Pneumatici", 250, {f("txtPneumatici")}),
                column("Compatibilità ambientale", 200, {f("txtAmbientale")}),
                column("Libretto circolazione", 250, {f("txtOfficina")}),
                column("Compagnia assicurazione", 250, {f("txtCompagnia")}),
                column("Incidenti subiti", 300, {f("txtIncidenti")}),
                column("Stato veicolo", 250, {f("txtStato")}),
                column("Codice Fiscale Notaio", 250, {f("txtCodFiscNot")}),
                column("Numero repertorio", 250, {f("txtRepertorio")}),
                column("Acquirente o proprietario", 250, {f("txtConducente")}),
                column("Codice Fiscale", 200, {f("txtCodFiscCed")}),
                column("Recapito preferenziale", 250, {f("txtRecapito")}),
                column("Note", 350, {f("txtNote")}),
            },
        .fileName = "Flotta_Automezzi.xls",
        .sheetName = "Flotta Automezzi",
        .help = HelpTopicId::EsportaFlotta,
    };
    // Callers may keep this reference, since the static outlives every window.
    return view;
}
