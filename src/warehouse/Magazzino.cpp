/*
 * Describes the warehouse article card and supplies its arithmetic. magazzinoCard builds, once,
 * the static description that CardWindow works from: field sections in Enter order, buttons beside
 * some fields, save checks, defaults, duplicate resets, commands and printout. The value and price
 * buttons first zero their empty fields, then ask prezzi for the result. On failure they warn,
 * reset their fields to zero and focus a field. TfrmMagazzino::beforeSave reruns the same
 * computations for the whole card and writes the results only after every one of them has
 * succeeded.
 */
#include "warehouse/Magazzino.h"

#include "archive/Text.h"
#include "forms/AttachWindow.h"
#include "forms/FieldKinds.h"
#include "forms/Opens.h"
#include "platform/Context.h"
#include "warehouse/ArticoloPrintout.h"
#include "warehouse/ArticoloRecord.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"
#include "warehouse/MagazzinoViews.h"
#include "warehouse/Prezzi.h"
#include "warehouse/Sottoscorta.h"

#include <initializer_list>

namespace {

// Two sentences, the second after an empty line.
QString twoLines(const char* first, const char* second)
{
    // Converted from UTF-8, so the accented letters in the literals come through.
    return twoSentences(QString::fromUtf8(first), QString::fromUtf8(second));
}

// The first sentence shared by every invalid-values warning below.
const char kInvalid[] = "Attenzione: valori non validi.";

QString valueWarning()
{
    return twoLines(kInvalid, "Inserire correttamente il costo e la giacenza prima di premere il "
                              "pulsante Calcola valore.");
}

QString grossWarning()
{
    return twoLines(kInvalid, "Inserire correttamente il prezzo e l'aliquota IVA prima di premere "
                              "il pulsante Calcola.");
}

QString netWarning()
{
    return twoLines(kInvalid, "Inserire correttamente il prezzo IVA inclusa e l'aliquota IVA "
                              "prima di premere il pulsante Scorpora.");
}

QString thresholdWarning()
{
    return twoLines(kInvalid, "Inserire correttamente l'avviso sottoscorta prima di salvare la "
                              "scheda.");
}

// The zero texts: amounts carry two decimals after a comma, counts are bare. They are the same
// texts the card uses as defaults.
const QString kAmountZero = QStringLiteral("0,00");
const QString kWholeZero = QStringLiteral("0");

// The text of a numeric field, its zero text when it is empty.
QString orZero(const CardWindow& card, const char* name, const QString& zero)
{
    const QString text = card.fieldText(name);
    return text.isEmpty() ? zero : text;
}

// Writes the zero text only into an empty field; a non-empty text is written back unchanged.
void zeroIfEmpty(CardWindow& card, const char* name, const QString& zero)
{
    card.setFieldText(name, orZero(card, name, zero));
}

// Shows the warning over the card, then focuses the named field so the user lands on the problem.
void warn(CardWindow& card, const QString& text, const char* focus)
{
    card.context().messages.warning(&card, text);
    card.focusField(focus);
}

// The first of the fields whose text is no number; the first field when all are numbers (the
// result was what failed).
const char* unreadable(const CardWindow& card, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (!prezzi::isNumber(card.fieldText(name)))
            return name;
    // Example: a cost of abc and a readable stock return txtCosto. Two readable texts whose
    // product does not fit the value field also return txtCosto, the first name.
    return *names.begin();
}

// A failed price button says why, then starts its fields again from zero.
void resetPrices(CardWindow& card, const QString& warning)
{
    card.context().messages.warning(&card, warning);
    // All three price fields are reset whichever button failed, and focus goes to the price with
    // VAT both times.
    card.setFieldText("txtPrezzo", kAmountZero);
    card.setFieldText("txtPercIva", kWholeZero);
    card.setFieldText("txtPrezzo_con_Iva", kAmountZero);
    card.focusField("txtPrezzo_con_Iva");
}

// Calcola valore writes cost times stock, rounded to two decimals, into the value field. Example:
// a cost worth 2.50 and a stock of 4 give a value worth 10.00.
void calcolaValore(CardWindow& card)
{
    zeroIfEmpty(card, "txtCosto", kAmountZero);
    zeroIfEmpty(card, "txtGiacenza", kWholeZero);
    zeroIfEmpty(card, "txtValore", kAmountZero);
    if (const auto value =
            prezzi::stockValue(card.fieldText("txtCosto"), card.fieldText("txtGiacenza"))) {
        card.setFieldText("txtValore", *value);
        return;
    }
    // The culprit is found before the reset below, while the fields still hold what was typed.
    const char* culprit = unreadable(card, {"txtCosto", "txtGiacenza"});
    card.context().messages.warning(&card, valueWarning());
    card.setFieldText("txtCosto", kAmountZero);
    card.setFieldText("txtGiacenza", kWholeZero);
    card.setFieldText("txtValore", kAmountZero);
    card.focusField(culprit);
}

// Calcola writes the price with VAT computed from the net price and the rate. The old price with
// VAT is passed only so that it must be readable. Example: net 100 at rate 22 gives 122.
void calcola(CardWindow& card)
{
    zeroIfEmpty(card, "txtPrezzo", kAmountZero);
    zeroIfEmpty(card, "txtPercIva", kWholeZero);
    zeroIfEmpty(card, "txtPrezzo_con_Iva", kAmountZero);
    if (const auto gross =
            prezzi::grossPrice(card.fieldText("txtPrezzo"), card.fieldText("txtPercIva"),
                               card.fieldText("txtPrezzo_con_Iva"))) {
        card.setFieldText("txtPrezzo_con_Iva", *gross);
        return;
    }
    resetPrices(card, grossWarning());
}

// Scorpora computes the net price from the price with VAT and writes the rate back as prezzi
// formatted it. Example: 122 at rate 22 gives 12200 / 122 = 100.
void scorpora(CardWindow& card)
{
    zeroIfEmpty(card, "txtPercIva", kWholeZero);
    zeroIfEmpty(card, "txtPrezzo_con_Iva", kAmountZero);
    if (const auto net =
            prezzi::netPrice(card.fieldText("txtPercIva"), card.fieldText("txtPrezzo_con_Iva"))) {
        card.setFieldText("txtPrezzo", net->net);
        card.setFieldText("txtPercIva", net->rate);
        return;
    }
    resetPrices(card, netWarning());
}

// The make is required; the model may be empty and still joins the query. A failed open only warns
// and changes nothing on the card.
void webSearch(CardWindow& card)
{
    const QString make = card.fieldText("txtMarca");
    if (make.isEmpty()) {
        warn(card,
             QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario "
                            "compilare il campo relativo alla marca dell'articolo."),
             "txtMarca");
        return;
    }
    const QString address = prezzi::webSearchAddress(make, card.fieldText("txtModello"));
    if (!card.context().shell.open(u'"' + address + u'"'))
        card.context().messages.warning(
            &card, twoLines("Attenzione: il sistema non permette di collegarsi al motore di "
                            "ricerca di Google.",
                            "Accertarsi che la propria connessione a Internet funzioni "
                            "correttamente."));
}

// Builds a button with a text caption to stand beside a field; every field button in this file
// sets leavesField.
CardButton textButton(const char* name, const char* caption, const char* hint, CardAction action)
{
    return {.name = name,
            .hint = hint,
            .action = std::move(action),
            .caption = caption,
            .leavesField = true};
}

} // namespace

// Built on the first call and kept for the rest of the run, so each card window works from the
// same description. The + and - buttons open the stock window in add and subtract mode.
// Duplicating a card applies the attachment resets plus the two folder labels.
const CardDescription& magazzinoCard()
{
    using namespace kind;
    // The rows follow the Enter order, so Tab and Enter go the same way.
    static const CardDescription card{
        .objectName = "frmMagazzino",
        .caption = " Rotavia - Magazzino Autoricambi",
        .schema = &kArticoloSchema,
        .archive = {.fileName = kMagazzinoFile},
        .sections =
            {
                {"sez-articolo",
                 {{text("txtCodice", "Codice articolo:"), text("txtTipologia", "Tipologia:")},
                  {text("txtMarca", "Marca:", 3),
                   text("txtModello", "Modello:", 3)
                       .withButton(textButton("btnPneumatici", "Dati pneumatici",
                                              "Indica i dati relativi agli pneumatici.",
                                              openTyreData))},
                  {text("txtDescrizione", "Descrizione:"), text("txtAccessori", "Accessori:")}}},
                {"sez-fornitore",
                 {{text("txtFornitore", "Fornitore:", 3),
                   text("txtRecapiti", "Recapito preferenziale:", 2),
                   text("txtData", "Data di acquisto:", 2)},
                  {text("txtDocumento", "Estremi documento di acquisto:"),
                   text("txtOrdine", "Modalità di ordine merce:")}}},
                {"sez-magazzino",
                 {{whole("txtGiacenza", "Giacenza:")
                       .withButton(
                           textButton("btnAggiungi", "+",
                                      "Aggiorna la giacenza aggiungendo una certa quantità.",
                                      [](CardWindow& c) { openStockUpdate(c, true); }))
                       .withButton(textButton("btnSottrai", "-",
                                              "Aggiorna la giacenza sottraendo una certa quantità.",
                                              [](CardWindow& c) { openStockUpdate(c, false); })),
                   whole("txtSottoscorta", "Avviso sottoscorta n.").withSuffix("pezzi rimasti.")},
                  {amount("txtCosto", "Costo:", 4),
                   amount("txtValore", "Valore (costo x giacenza):", 4)
                       .withButton(textButton("btnValore", "Calcola valore",
                                              "Calcola il valore totale della merce in magazzino "
                                              "moltiplicando il costo per la giacenza.",
                                              calcolaValore))}}},
                {"sez-prezzi",
                 {{amount("txtPrezzo", "Prezzo:", 4, 3)
                       .withButton(textButton("btnScorpora", "Scorpora",
                                              "Scorpora il prezzo lordo dell'articolo corrente "
                                              "calcolando l'imponibile in base all'aliquota IVA "
                                              "indicata.",
                                              scorpora)),
                   whole("txtPercIva", "Perc. IVA:", 1).withSuffix("%"),
                   amount("txtPrezzo_con_Iva", "Prezzo con IVA:", 4, 3)
                       .withButton(textButton("btnCalcola", "Calcola",
                                              "Calcola il prezzo IVA inclusa dell'articolo "
                                              "corrente in base all'aliquota indicata.",
                                              calcola))}}},
                {"sez-questioni",
                 {{text("txtCollocazione", "Collocazione in magazzino:"),
                   text("txtNote", "Note:")}}},
            },
        .saveChecks = {{"txtCodice",
                        "Attenzione: per salvare la scheda è necessario indicare il codice "
                        "articolo."}},
        .defaults = {{"txtCosto", "0,00"},
                     {"txtValore", "0,00"},
                     {"txtPrezzo", "0,00"},
                     {"txtPrezzo_con_Iva", "0,00"},
                     {"txtPercIva", "0"},
                     {"txtGiacenza", "0"},
                     {"txtSottoscorta", "0"}},
        .duplicateResets = attachmentResets() +
                           QList<std::pair<const char*, const char*>>{{"lblCartella", ""},
                                                                      {"lblCartellaDesc", ""}},
        .commands =
            {
                standard(Cmd::Nuovo),
                standard(Cmd::Duplica),
                standard(Cmd::Allega).withAction(opens<TfrmAllegaCartella>("magazzino")),
                standard(Cmd::Salva),
                standard(Cmd::Trova).withAction(opens<TfrmTrovaMagazzino>("magazzino")),
                standard(Cmd::Stampa),
                standard(Cmd::Pdf),
                own("cmdWeb", "Cerca sul Web", "web",
                    "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.",
                    webSearch),
                own("cmdSottoscorta", "Sottoscorta", "sottoscorta",
                    "Visualizza l'elenco dei materiali in esaurimento.", opens<TfrmSottoscorta>()),
                standard(Cmd::Esporta).withAction(opens<TfrmExpMagazzino>()),
                standard(Cmd::Guida),
                standard(Cmd::Esci),
            },
        .failures = FailureKinds::all(MessageKind::Warning),
        .help = HelpTopicId::MagazzinoAutoricambi,
        .printout = {"SCHEDA ARTICOLO", "Articolo.pdf", articoloPrintoutRows},
    };
    return card;
}

// All of the card's behaviour comes from the description; the class adds only the save hook.
TfrmMagazzino::TfrmMagazzino(Context& ctx, QWidget* parent)
    : CardWindow(ctx, magazzinoCard(), parent)
{
}

// Checks run in this order: stock, threshold, a gross price typed alone, price with VAT, then
// value. Each failure warns, focuses the field involved and returns false before any setFieldText.
// Example: stock 3, empty threshold, cost worth 2.00, net 10, rate 22 and gross 0 save a threshold
// of 0, a price with VAT of 12.20 and a value of 6.00.
bool TfrmMagazzino::beforeSave()
{
    // Everything is worked out before any field changes, so a refusal leaves the card as typed.
    const QString stock = orZero(*this, "txtGiacenza", kWholeZero);
    // The value is computed from this rounded stock, so the saved value matches the saved stock.
    const auto roundedStock = prezzi::wholeNumber(stock);
    if (!roundedStock) {
        warn(*this, valueWarning(), "txtGiacenza");
        return false;
    }
    const auto threshold = prezzi::wholeNumber(orZero(*this, "txtSottoscorta", kWholeZero));
    if (!threshold) {
        warn(*this, thresholdWarning(), "txtSottoscorta");
        return false;
    }
    const QString net = orZero(*this, "txtPrezzo", kAmountZero);
    const QString rate = orZero(*this, "txtPercIva", kWholeZero);
    const QString gross = orZero(*this, "txtPrezzo_con_Iva", kAmountZero);
    // A gross price typed alone would be recomputed from a net price of zero.
    if (prezzi::isZero(net) && prezzi::isNumber(gross) && !prezzi::isZero(gross)) {
        warn(*this,
             QStringLiteral("Attenzione: per calcolare il prezzo netto, premere il pulsante "
                            "Scorpora prima di salvare la scheda."),
             "txtPrezzo_con_Iva");
        return false;
    }
    // The current gross only has to be readable; the saved price with VAT is always recomputed
    // from the net price and the rate.
    const auto newGross = prezzi::grossPrice(net, rate, gross);
    if (!newGross) {
        warn(*this, grossWarning(),
             unreadable(*this, {"txtPrezzo", "txtPercIva", "txtPrezzo_con_Iva"}));
        return false;
    }
    const QString cost = orZero(*this, "txtCosto", kAmountZero);
    const auto value = prezzi::stockValue(cost, *roundedStock);
    if (!value) {
        warn(*this, valueWarning(), "txtCosto");
        return false;
    }
    // Fields that were empty are saved with the zero texts orZero supplied above.
    setFieldText("txtGiacenza", *roundedStock);
    setFieldText("txtSottoscorta", *threshold);
    setFieldText("txtCosto", cost);
    setFieldText("txtPrezzo", net);
    setFieldText("txtPercIva", rate);
    setFieldText("txtPrezzo_con_Iva", *newGross);
    setFieldText("txtValore", *value);
    return true;
}
