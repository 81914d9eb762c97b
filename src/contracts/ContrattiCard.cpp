/*
 * Builds the vehicle contract card, of sale or of purchase, from one description whose labels,
 * archive extension, route and dialogs come from a per-kind text table. contrattoCard makes each
 * description once, and ContrattoWindow hands it to CardWindow and extends its hooks. The front
 * panel asks for a year and calls openYear, and beforeNew checks the numbering before a new
 * contract's number, date and time are proposed. The four remembered fields are loaded on each
 * show the program asks for and are written back on an accepted close, but only when they were
 * read.
 */
#include "contracts/ContrattiCard.h"

#include "archive/RecordFile.h"
#include "contracts/ContrattiViews.h"
#include "contracts/ContrattoRecord.h"
#include "customers/ClientiViews.h"
#include "fleet/FlottaViews.h"
#include "forms/AttachWindow.h"
#include "forms/FieldKinds.h"
#include "forms/Opens.h"
#include "platform/Context.h"
#include "validators/OpenCheck.h"
#include "widgets/KeyRules.h"
#include "widgets/Look.h"

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kDittaMissing =
    "Attenzione: per salvare la scheda è necessario indicare la denominazione della propria "
    "Ditta di autonsalone.";
// The empty line between the two sentences is written as LF CR twice, the form twoSentences gives
// the program's message boxes; the txtData check with isContractDate uses this text.
const char* const kDateWrong =
    "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
    "indicare una data valida nel formato gg/mm/anno.";
// Tooltips of the year panel's help and exit buttons, read as UTF-8.
const char* const kHelpHint = "Visualizza la pagina della guida sensibile al contesto.";
const char* const kExitHint = "Esci da questa schermata di lavoro.";

// Sale contracts: the dealer is the seller and the customer the buyer. The extension names the
// yearly archive, the route goes to the search, import, attach and numbering dialogs, and the
// opens entries supply the search, unpaid summary and export actions.
const ContractKindTexts kVendita{
    .kind = ContractKind::Vendita,
    .area = Area::ContrattiVendita,
    .objectName = "frmContrattiVendita",
    .caption = " Rotavia - Contratti di vendita veicoli",
    .extension = ".cvv",
    .route = "contrattiven",
    .dittaLabel = "Ditta autosalone (Venditore):",
    .clienteLabel = "Cognome e nome Acquirente:",
    .yearPicture = "contratto-vendita",
    .trova = opens<TfrmTrovaContrattiVen>("contrattiven"),
    .daSaldare = opens<TfrmDaSaldareVen>(),
    .esporta = opens<TfrmExpContrattiVen>(),
};

// Purchase contracts: the same fields with the roles swapped, the dealer buying and the customer
// selling.
const ContractKindTexts kAcquisto{
    .kind = ContractKind::Acquisto,
    .area = Area::ContrattiAcquisto,
    .objectName = "frmContrattiAcquisto",
    .caption = " Rotavia - Contratti di acquisto veicoli",
    .extension = ".cav",
    .route = "contrattiacq",
    .dittaLabel = "Ditta autosalone (Acquirente):",
    .clienteLabel = "Cognome e nome Venditore:",
    .yearPicture = "contratto-acquisto",
    .trova = opens<TfrmTrovaContrattiAcq>("contrattiacq"),
    .daSaldare = opens<TfrmDaSaldareAcq>(),
    .esporta = opens<TfrmExpContrattiAcq>(),
};

// The fiscal code button: a code of digits alone is a company's partita IVA.
void checkCode(CardWindow& c)
{
    // The check gets the current text of txtCodFisc, with the card as its parent window.
    openFiscalCheck(c.context(), &c, c.fieldText("txtCodFisc"));
}

QWidget* yearPanel(CardWindow& card, const ContractKindTexts& texts)
{
    // Created without a parent and returned to the frontPanel caller; every widget below is
    // parented to the panel, so they go with it.
    auto* panel = new look::FilledBox(look::kSlateBlue, nullptr, 8);
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(40, 40, 40, 30);
    v->setSpacing(18);
    v->addStretch(1);
    v->addWidget(
        look::picture(QStringLiteral("imgTitolo"),
                      QStringLiteral(":/icons/%1.svg").arg(QLatin1String(texts.yearPicture)),
                      QSize(128, 128), panel),
        0, Qt::AlignHCenter);
    auto* instruction = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), panel);
    instruction->setObjectName(QStringLiteral("lblIstruzioni"));
    instruction->setFont(look::verdana(14, true));
    instruction->setStyleSheet(QStringLiteral("color: white;"));
    v->addWidget(instruction, 0, Qt::AlignHCenter);

    auto* year = new QLineEdit(panel);
    year->setObjectName(QStringLiteral("txtAnno"));
    // Holds at most four characters, digits only, so the text is at most a four-digit year; it may
    // still be short or empty, and openYear receives it as typed.
    year->setMaxLength(4);
    year->setFixedWidth(160);
    year->setAlignment(Qt::AlignCenter);
    year->setFont(look::verdana(28, true));
    applyFieldRule(year, {.keys = FieldRule::Digits});
    v->addWidget(year, 0, Qt::AlignHCenter);

    auto* open = new QPushButton(QStringLiteral("Apri"), panel);
    open->setObjectName(QStringLiteral("btnApri"));
    open->setAutoDefault(true); // Enter on it opens, as Enter in the year leads to it
    open->setFixedSize(160, 40);
    open->setFont(look::verdana(12, true));
    v->addWidget(open, 0, Qt::AlignHCenter);
    v->addStretch(2);

    auto* bottom = new QHBoxLayout;
    auto* help =
        look::pictureButton(QStringLiteral("imgGuida"), QStringLiteral("guida"), 48, panel);
    help->setToolTip(QString::fromUtf8(kHelpHint));
    auto* exit = look::pictureButton(QStringLiteral("imgEsci"), QStringLiteral("esci"), 48, panel);
    exit->setToolTip(QString::fromUtf8(kExitHint));
    bottom->addWidget(help);
    bottom->addStretch(1);
    bottom->addWidget(exit);
    v->addLayout(bottom);

    // Enter in the year only moves focus to Apri. The auto-default button then takes the next
    // Enter, so opening from the keyboard takes two presses.
    QObject::connect(year, &QLineEdit::returnPressed, open,
                     [open] { open->setFocus(Qt::OtherFocusReason); });
    // The lambda holds the card by reference and lives as long as the panel. When openYear returns
    // false, focus goes back to the year so it can be corrected.
    QObject::connect(open, &QPushButton::clicked, panel, [&card, year] {
        if (!card.openYear(year->text()))
            year->setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(help, &QToolButton::clicked, panel,
                     [&card] { card.context().help.show(&card, HelpTopicId::Contratti); });
    // Closing the card runs its closeEvent, which may write the remembered fields.
    QObject::connect(exit, &QToolButton::clicked, panel, [&card] { card.close(); });
    return panel;
}

// New's number, date and delivery time; an unusable numbering leaves them empty.
void propose(CardWindow& c, ContractKind kind, qint64 records)
{
    // proposeNumber receives the record count. When it gives no number, the archive message is
    // shown and no field is touched.
    Context& ctx = c.context();
    const std::optional<QString> number = proposeNumber(ctx, kind, records);
    if (!number) {
        ctx.messages.error(&c, kArchiveMessage);
        return;
    }
    // Today is written in dd/MM/yyyy, the form isContractDate accepts, so the proposed stipulation
    // date passes the save check; delivery defaults to the same day.
    const QString today = ctx.clock.today().toString(QStringLiteral("dd/MM/yyyy"));
    c.setFieldText("txtNumContratto", *number);
    c.setFieldText("txtData", today);
    c.setFieldText("txtDataConsegna", today);
    // The delivery time is the current clock time in 24-hour HH:mm.
    c.setFieldText("txtOraConsegna", ctx.clock.now().time().toString(QStringLiteral("HH:mm")));
}

// Turns a kind's text table into the declarative card: sections of rows of fields, the Enter
// order, the save checks, the default amounts, the fields kept across clear and close, the
// commands, and the hooks for new records and for the front panel.
CardDescription describe(const ContractKindTexts& t)
{
    using namespace kind;
    // Copied out so that newProposals captures the kind by value rather than the table.
    const ContractKind contractKind = t.kind;
    // The date has two save checks: one for an empty field, and one whose valid function rejects
    // dates that do not exist. Ditta, luogo, foro and privacy survive both a clear and a close,
    // the same four fields ContrattoWindow reads and writes as remembered settings. frontPanel
    // captures t by reference, and describe is given only the two namespace-level tables.
    return {
        .objectName = t.objectName,
        .caption = t.caption,
        .schema = &kContrattoSchema,
        .archive = {.yearExtension = t.extension},
        .sections =
            {
                {"sez-fisco",
                 {{text("txtDitta", t.dittaLabel, 6)
                       .withButton({"btnLogo", "emblema", "Carica il logo della Ditta emittente.",
                                    opens<TfrmLogo>()}),
                   text("txtNumContratto", "Contratto n.", 2), text("txtData", "Data stipula:", 2),
                   text("txtLuogo", "Luogo stipula:", 3)}}},
                {"sez-persona",
                 {{text("txtCliente", t.clienteLabel, 4), upper("txtSesso", "Sesso:", 1),
                   text("txtIndirizzoRes", "Indirizzo e numero civico:", 4),
                   text("txtComuneRes", "Comune di residenza:", 3), province("txtProvRes")},
                  {text("txtCapRes", "CAP:", 1),
                   trimmedUpper("txtCodFisc", "Codice fiscale:", 3)
                       .withButton(
                           {"btnCodFisc", "controlla", "Controlla il codice fiscale.", checkCode}),
                   text("txtRecapito", "Tel.", 2), text("txtDataNasc", "Data di nascita:", 2),
                   text("txtComuneNasc", "Comune di nascita:", 3), province("txtProvNasc")},
                  {text("txtTipoPat", "Tipo documento:", 2), text("txtNumPat", "Numero:", 2),
                   text("txtEnteRil", "Ente di rilascio:", 3),
                   text("txtDataRil", "Data di rilascio:", 2),
                   text("txtDataSca", "Data di scadenza:", 2),
                   check("chkDaSaldare", "Da saldare",
                         "Spunta questa casella per annotare che il contratto è da saldare.")}}},
                {"sez-veicolo",
                 {{text("txtBeni", "Documenti, chiavi e altri beni da consegnare:", 4),
                   vehicleType("txtVeicolo", "Tipo veicolo:", 2)
                       .withButton({"impVeicolo", "importa", "Importa i dati dal parco automezzi.",
                                    [route = t.route](CardWindow& c) {
                                        // A modal search on the stack: the route is set before
                                        // exec, which returns when the dialog closes, and the
                                        // dialog is destroyed at the end of the lambda.
                                        TfrmTrovaFlotta search(c.context(), &c);
                                        search.setRoute(QLatin1String(route));
                                        search.exec();
                                    }}),
                   text("txtMarca", "Marca e modello:", 3)},
                  {text("txtColore", "Colore:", 2), fuel("txtAlimentazione", "Alimentazione:", 2),
                   trimmedUpper("txtTarga", "Targa:", 2), text("txtTelaio", "Telaio:", 2),
                   text("txtAccessori", "Accessori in dotazione:", 3)},
                  {text("txtCavalli", "Cavalli fiscali:", 2),
                   text("txtKmAttuali", "Chilometraggio attuale:", 2),
                   text("txtImmatricolazione", "Immatricolazione:", 2),
                   text("txtDataRev", "Data ultima revisione:", 2),
                   text("txtKmRev", "Km revisione:", 2),
                   text("txtExProp", "N. proprietari precedenti:", 2)}}},
                {"sez-prezzi",
                 {{text("txtDataConsegna", "Data consegna:", 2),
                   text("txtOraConsegna", "Ora consegna:", 1),
                   text("txtLibretto", "Carta di circolazione:", 5),
                   amount("txtPrezzoAcq", "Prezzo acquisto:", 4, 2)},
                  {text("txtConservazione", "Stato di conservazione:", 8),
                   amount("txtCauzione", "Importo cauzione:", 4, 2)},
                  {text("txtPagamento", "Modalità di pagamento:", 4),
                   text("txtPrivacy", "Titolare privacy:", 4),
                   text("txtForo", "Foro competente:", 2)}}},
                {"sez-questioni", {{text("txtNote", "Note:")}}},
            },
        // The Enter chain follows the record, not the rows.
        .enterOrder = {"txtDitta",
                       "txtNumContratto",
                       "txtData",
                       "txtLuogo",
                       "txtCliente",
                       "txtSesso",
                       "txtIndirizzoRes",
                       "txtComuneRes",
                       "txtProvRes",
                       "txtCapRes",
                       "txtCodFisc",
                       "txtRecapito",
                       "txtDataNasc",
                       "txtComuneNasc",
                       "txtProvNasc",
                       "txtTipoPat",
                       "txtNumPat",
                       "txtEnteRil",
                       "txtDataRil",
                       "txtDataSca",
                       "txtBeni",
                       "txtVeicolo",
                       "txtMarca",
                       "txtColore",
                       "txtAlimentazione",
                       "txtTarga",
                       "txtTelaio",
                       "txtAccessori",
                       "txtCavalli",
                       "txtKmAttuali",
                       "txtImmatricolazione",
                       "txtDataRev",
                       "txtKmRev",
                       "txtExProp",
                       "txtDataConsegna",
                       "txtOraConsegna",
                       "txtLibretto",
                       "txtPrezzoAcq",
                       "txtConservazione",
                       "txtCauzione",
                       "txtPagamento",
                       "txtPrivacy",
                       "txtForo",
                       "txtNote"},
        .firstFocus = "txtCliente",
        .saveChecks =
            {
                {"txtDitta", kDittaMissing},
                {"txtNumContratto", "Attenzione: per salvare la scheda è necessario indicare il "
                                    "numero del contratto."},
                {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data di "
                            "stipula del contratto."},
                {.field = "txtData", .warning = kDateWrong, .valid = isContractDate},
                {"txtLuogo", "Attenzione: per salvare la scheda è necessario indicare il luogo di "
                             "stipula del contratto."},
                {"txtCliente",
                 "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."},
            },
        .defaults = {{"txtPrezzoAcq", "0,00"}, {"txtCauzione", "0,00"}},
        .keptOnClear = {"txtDitta", "txtLuogo", "txtForo", "txtPrivacy"},
        .keptOnClose = {"txtDitta", "txtLuogo", "txtForo", "txtPrivacy"},
        .commands =
            {
                standard(Cmd::Nuovo)
                    .withHint("Predispone la schermata per l'emissione di un nuovo contratto."),
                own("cmdImporta", "Importa", "importa",
                    "Importa i dati dall'archivio anagrafico dei Clienti.",
                    [route = t.route](CardWindow& c) {
                        // The same pattern for the customer archive search, given the kind's
                        // route.
                        TfrmTrovaClienti search(c.context(), &c);
                        search.setRoute(QLatin1String(route));
                        search.exec();
                    }),
                standard(Cmd::Salva).withHint("Salva o aggiorna il contratto corrente."),
                standard(Cmd::Trova)
                    .withHint("Trova un contratto in archivio.")
                    .withAction(t.trova),
                standard(Cmd::Gap),
                standard(Cmd::Allega)
                    .withHint("Allega file al contratto corrente.")
                    .withAction([route = t.route](CardWindow& c) {
                        // The attach dialog gets the route too, with the card as its parent.
                        TfrmAllegaCartella attach(c.context(), &c);
                        attach.setRoute(QLatin1String(route));
                        attach.exec();
                    }),
                own("cmdWord", "Documento", "visualizza",
                    "Esporta e stampa il contratto corrente."),
                own("cmdStampa", "Stampa", "stampa", "Stampa il contratto corrente."),
                own("cmdDaSaldare", "Da saldare", "euro",
                    "Visualizza il riepilogo dei contratti da saldare.", t.daSaldare),
                standard(Cmd::Gap),
                standard(Cmd::Navigation),
                standard(Cmd::Gap),
                standard(Cmd::Esporta)
                    .withHint("Esporta i contratti in archivio in un file di Microsoft Excel.")
                    .withAction(t.esporta),
                own("cmdNumerazione", "Numerazione", "calendario",
                    "Imposta il numero iniziale per la numerazione dei contratti.",
                    [route = t.route](CardWindow& c) {
                        // The numbering dialog is opened the same way, with the kind's route.
                        TfrmNumerazione numbering(c.context(), &c);
                        numbering.setRoute(QLatin1String(route));
                        numbering.exec();
                    }),
                standard(Cmd::Gap),
                standard(Cmd::Guida),
                standard(Cmd::Esci),
            },
        .arrowHints = {"Visualizza il primo contratto in archivio.",
                       "Visualizza il contratto precedente in archivio.",
                       "Visualizza il contratto successivo in archivio.",
                       "Visualizza l'ultimo contratto in archivio."},
        .commandPlace = CommandPlace::Toolbar,
        .readyText = "Pronto per stampare una nuova scheda...",
        .failures = {.first = MessageKind::Warning, .save = MessageKind::Warning},
        .help = HelpTopicId::Contratti,
        .newProposals = [contractKind](CardWindow& c,
                                       qint64 records) { propose(c, contractKind, records); },
        .frontPanel = [&t](CardWindow& c) { return yearPanel(c, t); },
    };
}

} // namespace

// Any kind other than Vendita gets the purchase texts.
const ContractKindTexts& contractTexts(ContractKind kind)
{
    return kind == ContractKind::Vendita ? kVendita : kAcquisto;
}

// Both descriptions are built together on the first call, and the language guarantees a single
// initialisation; the returned references stay valid for the rest of the program.
const CardDescription& contrattoCard(ContractKind kind)
{
    static const CardDescription vendita = describe(kVendita);
    static const CardDescription acquisto = describe(kAcquisto);
    return kind == ContractKind::Vendita ? vendita : acquisto;
}

bool isContractDate(const QString& text)
{
    // The pattern is anchored, so nothing may surround the date; day and month take one or two
    // digits, the year exactly four.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    const QRegularExpressionMatch m = form.match(text);
    // QDate::isValid takes year, month and day and checks the calendar: 29/02/2024 passes, while
    // 29/02/2023 and 31/04/2024 fail, and 0/1/2024 fails on day 0.
    return m.hasMatch() &&
           QDate::isValid(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

// The card description is picked by kind before CardWindow is built; m_kind selects the settings
// the hooks read and write.
ContrattoWindow::ContrattoWindow(Context& ctx, ContractKind kind, QWidget* parent)
    : CardWindow(ctx, contrattoCard(kind), parent), m_kind(kind)
{
}

bool ContrattoWindow::beforeNew()
{
    // The numbering is checked first, so that a failure leaves the card as it was.
    const std::optional<Numbering> numbering = readNumbering(m_ctx, m_kind);
    // Unreadable settings also mean the remembered fields are not written back on close.
    if (!numbering)
        m_settingsRead = false;
    // Either failure, no numbering or a start number that startNumber does not accept, shows the
    // archive message.
    if (!numbering || !startNumber(numbering->start)) {
        m_ctx.messages.error(this, kArchiveMessage);
        return false;
    }
    return true;
}

// The four remembered fields as they stand on screen, for writeRemembered on close.
RememberedFields ContrattoWindow::shownRemembered() const
{
    return {fieldText("txtDitta"), fieldText("txtLuogo"), fieldText("txtForo"),
            fieldText("txtPrivacy")};
}

void ContrattoWindow::showEvent(QShowEvent* event)
{
    // Only a show the program asks for reloads the fields; a spontaneous one from the window
    // system, such as restoring a minimized window, leaves them as edited.
    if (!event->spontaneous()) {
        // Set before the card clears itself, which keeps them, so they are no edit.
        const std::optional<RememberedFields> r = readRemembered(m_ctx, m_kind);
        // A failed read leaves the four fields empty and marks the settings unread, so closing
        // does not overwrite settings that were never loaded.
        m_settingsRead = r.has_value();
        const RememberedFields fields = r.value_or(RememberedFields{});
        setFieldText("txtDitta", fields.ditta);
        setFieldText("txtLuogo", fields.luogo);
        setFieldText("txtForo", fields.foro);
        setFieldText("txtPrivacy", fields.privacy);
    }
    CardWindow::showEvent(event);
    // The year box is reset only on shows the program asks for, after the base class has shown the
    // card.
    if (event->spontaneous())
        return;
    // The year panel may be absent, so a null result is skipped; otherwise the current year is
    // proposed and focused.
    if (auto* year = findChild<QLineEdit*>(QStringLiteral("txtAnno"))) {
        year->setText(m_ctx.clock.today().toString(QStringLiteral("yyyy")));
        year->setFocus(Qt::OtherFocusReason);
    }
}

void ContrattoWindow::closeEvent(QCloseEvent* event)
{
    // The base class decides whether the close goes ahead. Only then, and only if the settings
    // were read, are the remembered fields saved, and a failed write only warns.
    CardWindow::closeEvent(event);
    if (event->isAccepted() && m_settingsRead && !writeRemembered(m_ctx, m_kind, shownRemembered()))
        m_ctx.messages.warning(this, settingsNotSavedMessage());
}
