/*
 * Describes the vehicle card as data. One static CardDescription lists the sections and fields in
 * Enter order, the save checks, the defaults, the commands and the GESTIONE COSTI box, and
 * TfrmFlotta hands it to CardWindow. The condition grades and category codes are lists built on
 * first use and kept for the program's life. Field buttons open the fiscal code check or the
 * customer search, and the column box leads to openCostSheet.
 */
#include "fleet/Flotta.h"

#include "customers/ClientiViews.h"
#include "fleet/AutomezzoPrintout.h"
#include "fleet/AutomezzoRecord.h"
#include "fleet/CostiAccesso.h"
#include "fleet/FlottaViews.h"
#include "forms/AttachWindow.h"
#include "forms/FieldKinds.h"
#include "forms/Opens.h"
#include "platform/Context.h"
#include "validators/OpenCheck.h"

// The list is built on the first call, and later calls return the same object, so callers may keep
// the reference.
const QStringList& conditionGrades()
{
    // The order here is the order the txtStato choice offers, from best to scrap.
    static const QStringList list = {QStringLiteral("Ottimo"),   QStringLiteral("Buono"),
                                     QStringLiteral("Discreto"), QStringLiteral("Utilizzabile"),
                                     QStringLiteral("Precario"), QStringLiteral("Da rottamare")};
    return list;
}

const QStringList& vehicleCategories()
{
    // Splitting on single spaces gives 18 two-letter codes, which fit the two-character
    // txtCategoria field.
    static const QStringList list =
        QStringLiteral("AB AM AP AS AV MC MM MP MS MZ QC QS RM RS SM SS TR TS").split(u' ');
    return list;
}

namespace {

// A fiscal code field's check: a company's code is its partita IVA.
CardAction checkCode(const char* field)
{
    // The lambda captures only the field name. The field's text is read when the button is
    // pressed, so the check sees the current value, not the value when the card was built.
    return [field](CardWindow& c) { openFiscalCheck(c.context(), &c, c.fieldText(field)); };
}

} // namespace

// Built once on first call and shared by every vehicle card. Each saveChecks entry pairs a field
// with the warning shown when that field is empty, in the listed order. The price starts as
// "0,00". Duplicating a card applies attachmentResets. The printout uses the 24 rows from
// AutomezzoPrintout.h under "SCHEDA AUTOMEZZO", saved as "Automezzo.pdf". All failure kinds are
// reported as errors.
const CardDescription& flottaCard()
{
    using namespace kind;
    // The rows follow the Enter order, so Tab and Enter go the same way.
    static const CardDescription card{
        .objectName = "frmFlotta",
        .caption = " Rotavia - Parco Automezzi",
        .schema = &kAutomezzoSchema,
        .archive = {.fileName = kFlottaFile},
        .sections =
            {
                {"sez-veicolo",
                 {{vehicleType("txtVeicolo", "Tipo veicolo:", 3),
                   codeChoice("txtCategoria", "Categoria:", vehicleCategories(), 0),
                   text("txtMarca", "Marca:", 3), text("txtModello", "Modello:", 3)},
                  {text("txtColore", "Colore:", 2), fuel("txtAlimentazione", "Alimentazione:", 2),
                   trimmedUpper("txtTarga", "Targa:", 2),
                   text("txtImpianti", "Impianti e accessori:", 4)},
                  {text("txtTelaio", "Telaio:", 3),
                   text("txtImmatricolazione", "Data immatricolazione:", 2),
                   text("txtCilindrata", "Cilindrata:", 2),
                   text("txtCavalli", "Cavalli fiscali / kW:", 2)},
                  {digits("txtDataCarico", "Data carico (ggmmaaaa):", 2),
                   digits("txtDataScarico", "Data scarico (ggmmaaaa):", 2),
                   code("txtCodFiscNot", "Codice Fiscale Notaio:", 3)
                       .withButton({"impCodFiscNot", "controlla", "Controlla il codice fiscale.",
                                    checkCode("txtCodFiscNot")}),
                   text("txtPosti", "Numero posti:", 2)},
                  {text("txtPeso", "Peso massimo (in t):", 2),
                   text("txtRepertorio", "Numero repertorio:", 2),
                   digitsOrZero("txtLitro", "Km al litro:", 2),
                   amount("txtPrezzoAcq", "Prezzo:", 4, 3)},
                  {text("txtPneumatici", "Pneumatici:", 3), text("txtAssi", "Numero assi:", 2),
                   text("txtAmbientale", "Compatibilità ambientale:", 2),
                   text("txtOfficina", "Estremi Libretto di circolazione:", 4)},
                  {text("txtCompagnia", "Compagnia assicurazione:", 3),
                   text("txtIncidenti", "Incidenti subiti:", 4),
                   choice("txtStato", "Stato veicolo:", conditionGrades(), 2)}}},
                {"sez-persona",
                 {{text("txtConducente", "Acquirente o proprietario:", 4)
                       .withButton({"impAutomezzo", "importa",
                                    "Importa i dati dell'acquirente o proprietario del veicolo "
                                    "dall'archivio anagrafico dei Clienti.",
                                    opens<TfrmTrovaClienti>("flotta")}),
                   province("txtProvCed"),
                   trimmedUpper("txtCodFiscCed", "Codice Fiscale:", 3)
                       .withButton({"btnCodFisc", "controlla", "Controlla il codice fiscale.",
                                    checkCode("txtCodFiscCed")}),
                   text("txtRecapito", "Recapito preferenziale:", 3)}}},
                {"sez-questioni", {{text("txtNote", "Note:")}}},
                {"disponibili",
                 {{check("chkDisponibile", "Veicolo in vendita",
                         "Spunta questa casella per annotare che il veicolo è in vendita.")}}},
            },
        .saveChecks =
            {
                {"txtVeicolo",
                 "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
                {"txtMarca",
                 "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo."},
                {"txtModello",
                 "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo."},
                {"txtTarga",
                 "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
            },
        .defaults = {{"txtPrezzoAcq", "0,00"}},
        .duplicateResets = attachmentResets(),
        .commands =
            {
                standard(Cmd::Nuovo),
                standard(Cmd::Duplica),
                standard(Cmd::Allega)
                    .withName("cmdAllega")
                    .withAction(opens<TfrmAllegaCartella>("flotta")),
                standard(Cmd::Salva),
                standard(Cmd::Trova).withAction(opens<TfrmTrovaFlotta>("flotta")),
                standard(Cmd::Anteprima),
                standard(Cmd::Stampa),
                standard(Cmd::Pdf),
                own("cmdDisponibili", "In vendita", "disponibili",
                    "Visualizza il riepilogo dei veicoli in vendita.", opens<TfrmDisponibili>()),
                standard(Cmd::Esporta).withAction(opens<TfrmExpFlotta>()),
                standard(Cmd::Guida),
                standard(Cmd::Esci),
            },
        .columnBoxes = {{.picture = "imgCosti",
                         .icon = "euro",
                         .button = "btnCosti",
                         .caption = "GESTIONE COSTI",
                         .hint = "Registra o riepiloga i costi sostenuti per il veicolo.",
                         .action = openCostSheet}},
        .failures = FailureKinds::all(MessageKind::Error),
        .help = HelpTopicId::ParcoAutomezzi,
        .printout = {"SCHEDA AUTOMEZZO", "Automezzo.pdf", automezzoPrintoutRows},
    };
    // Returns the static object, so the reference stays valid after the call.
    return card;
}

// Every TfrmFlotta gets the same description; per-window state lives in CardWindow.
TfrmFlotta::TfrmFlotta(Context& ctx, QWidget* parent) : CardWindow(ctx, flottaCard(), parent) {}
