/*
 * Describes the warehouse search and the warehouse export as static structures over the article
 * archive file. The search offers ten text criteria, each as long as its record field, lists hits
 * with the shared article line and declares one import, routed by the word magazzino to the
 * warehouse area with the whole record. The export lists twenty-three columns, each one record
 * field with a header and a width. The grid and the spreadsheet file share those, except for one
 * grid header.
 */
#include "warehouse/MagazzinoViews.h"

#include "warehouse/ArticoloLine.h"
#include "warehouse/ArticoloRecord.h"

namespace {

// A field of the article record, found while compiling.
consteval FieldRef f(std::string_view name)
{
    return kArticoloSchema.at(name);
}

// A criterion over the record field of the same name, as long as that field.
SearchCriterion criterion(const char* name, const char* caption)
{
    // ref looks the name up at run time, unlike f. The criterion's length is the field's capacity.
    const FieldRef field = kArticoloSchema.ref(name);
    return {name, caption, field, field.capacity};
}

// A column the grid shows under the header and width the file gives it.
ExportColumn column(const char* header, int width, FieldRef field)
{
    // The same header and width fill both the grid's pair and the file's pair; withGridHeader
    // later changes only the grid header.
    return {header, width, header, width, {field}};
}

// The same column under another header in the grid.
ExportColumn withGridHeader(ExportColumn c, const char* header)
{
    c.gridHeader = header;
    return c;
}

} // namespace

// Built on the first call; every search window gets this same description.
const SearchView& trovaMagazzinoView()
{
    static const SearchView view{
        .objectName = "frmTrovaMagazzino",
        .caption = " Trova articoli in magazzino",
        .source = fixedArchive(kArticoloSchema, kMagazzinoFile),
        .criteria =
            {
                criterion("txtCodice", "Codice articolo:"),
                criterion("txtTipologia", "Tipologia:"),
                criterion("txtMarca", "Marca:"),
                criterion("txtModello", "Modello:"),
                criterion("txtDescrizione", "Descrizione:"),
                criterion("txtAccessori", "Accessori:"),
                criterion("txtFornitore", "Fornitore:"),
                criterion("txtDocumento", "Estremi documento di acquisto:"),
                criterion("txtCollocazione", "Collocazione in magazzino:"),
                criterion("txtNote", "Note:"),
            },
        .line = kArticoloLine,
        .countText = "Il presente elenco contiene ",
        .printTitle = "Riepilogo articoli in magazzino",
        .imports = {{.routingWord = "magazzino", .window = Area::Magazzino, .wholeRecord = true}},
    };
    return view;
}

// Built on the first call; the columns' order is the order of the grid and of the file.
const ExportView& expMagazzinoView()
{
    static const ExportView view{
        .objectName = "frmExpMagazzino",
        .caption = " Esporta archivio Magazzino Autoricambi in Microsoft Excel",
        .source = fixedArchive(kArticoloSchema, kMagazzinoFile),
        .columns =
            {
                column("Codice articolo", 250, f("txtCodice")),
                column("Tipologia", 250, f("txtTipologia")),
                column("Marca", 250, f("txtMarca")),
                column("Modello", 250, f("txtModello")),
                column("Descrizione", 400, f("txtDescrizione")),
                column("Accessori", 400, f("txtAccessori")),
                column("Fornitore", 250, f("txtFornitore")),
                column("Recapito preferenziale", 250, f("txtRecapiti")),
                column("Data acquisto", 200, f("txtData")),
                // The grid says "di acquisto" where the file's header does not.
                withGridHeader(column("Estremi documento acquisto", 350, f("txtDocumento")),
                               "Estremi documento di acquisto"),
                column("Modalità ordine merce", 350, f("txtOrdine")),
                column("Giacenza", 200, f("txtGiacenza")),
                column("Costo", 200, f("txtCosto")),
                column("Valore", 200, f("txtValore")),
                column("Prezzo senza IVA", 200, f("txtPrezzo")),
                column("Perc. IVA", 150, f("txtPercIva")),
                column("Prezzo con IVA", 200, f("txtPrezzo_con_Iva")),
                column("Collocazione in magazzino", 350, f("txtCollocazione")),
                column("Consumo pneumatici", 200, f("memConsumo")),
                column("Aderenza pneumatici", 200, f("memAderenza")),
                column("Rumorosità pneumatici", 200, f("memRumore")),
                column("Onde nere pneumatici", 200, f("memOnde")),
                column("Note", 400, f("txtNote")),
            },
        .fileName = "Magazzino.xls",
        .sheetName = "Magazzino Autoricambi",
        .help = HelpTopicId::EsportaMagazzino,
    };
    return view;
}
