/*
 * Runs a fixed-size dialog for the costs of one vehicle, which are kept in that vehicle's own
 * record file; the file path sits in a hidden label. A stacked layout holds two pages. The list
 * page is filled on each non-spontaneous show with one line and one record number per cost, plus
 * the total. The five-field entry form is the page that add and modify switch to. m_position,
 * another hidden label, carries the 1-based number of the cost being edited, blank for a new one,
 * and save overwrites or appends according to it. m_remembered keeps the entry values as last
 * shown or saved, so that reject can ask before unsaved changes are lost.
 */
#include "fleet/AllegaExcel.h"

#include "archive/Cp1252.h"
#include "archive/Decimal.h"
#include "archive/Record.h"
#include "archive/RecordFile.h"
#include "archive/Text.h"
#include "fleet/CostiRecord.h"
#include "forms/ListReport.h"
#include "forms/ResultPanel.h"
#include "platform/Context.h"
#include "summaries/Totale.h"
#include "widgets/Centre.h"
#include "widgets/KeyRules.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// One entry field: its caption, the most characters it takes, its width on screen and the
// warning Save gives when it is empty.
struct EntryField {
    const char* caption;
    // A fixed pixel width passed to setFixedWidth; the character limit comes from the schema
    // capacity instead.
    int width;
    // Shown by save, which checks the fields in order and stops at the first empty one.
    const char* missing;
};

// Entry i pairs with field i of kCostoSchema: the loop in buildEntryPanel and the checks in save
// both index by the same position.
const std::array<EntryField, 5> kEntry{{
    {"Data:", 120,
     "Attenzione: per salvare la scheda è necessario indicare la data del costo "
     "sostenuto."},
    {"Causale:", 520,
     "Attenzione: per salvare la scheda è necessario indicare la causale del "
     "costo."},
    {"Pagatore:", 360,
     "Attenzione: per salvare la scheda è necessario indicare il nome del "
     "pagatore."},
    {"Beneficiario:", 360,
     "Attenzione: per salvare la scheda è necessario indicare il nome del "
     "beneficiario."},
    {"Importo: €", 180,
     "Attenzione: per salvare la scheda è necessario indicare l'importo "
     "pagato."},
}};
// Keeps the two lists the same length, so every schema field has a caption, a width and a warning.
static_assert(kEntry.size() == kCostoFields.size());
// The position of the amount in both lists, the fifth field.
constexpr int kImporto = 4;

// Asked by reject, which handles Yes, No and Cancel.
const QString kUnsaved =
    QStringLiteral("Le modifiche alla scheda corrente non sono state salvate. Salvarle adesso?");

// The title shown at the top of both pages, with its font and height set here rather than left as
// look::titleBanner makes them.
QLabel* banner(const QString& title, QWidget* parent)
{
    QLabel* l = look::titleBanner(title, parent);
    l->setFont(look::verdana(14, true));
    l->setFixedHeight(44);
    return l;
}

QLabel* instruction(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(look::verdana(9));
    l->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    l->setWordWrap(true);
    return l;
}

} // namespace

// The file path is worked out once from the vehicle number and kept as the hidden label's text,
// which file() returns; the list page is shown first.
TfrmAllegaExcel::TfrmAllegaExcel(Context& ctx, QWidget* owner, qint64 vehicle, QString title)
    : QDialog(owner, fixedWindowFlags(Qt::Dialog)), m_ctx(ctx), m_title(std::move(title)),
      m_fileLabel(new QLabel(ctx.path(costFileName(vehicle)), this))
{
    setObjectName(QStringLiteral("frmAllegaExcel"));
    setWindowTitle(QStringLiteral(" Gestione costi veicolo"));
    setFixedSize(900, 600);
    m_fileLabel->setObjectName(QStringLiteral("lblFile"));
    m_fileLabel->hide();
    m_pages = new QStackedLayout(this);
    m_listPanel = buildListPanel();
    m_entryPanel = buildEntryPanel();
    m_pages->addWidget(m_listPanel);
    m_pages->addWidget(m_entryPanel);
    m_pages->setCurrentWidget(m_listPanel);
}

QWidget* TfrmAllegaExcel::buildListPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(14, 14, 14, 14);
    auto* box = new look::FilledBox(QColor(0xF4, 0xF6, 0xF8), panel, 8);
    outer->addWidget(box);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);
    QLabel* title = banner(m_title, box);
    title->setObjectName(QStringLiteral("lblTitolo"));
    v->addWidget(title);

    // Turns off the panel's repeatLine and commands options and replaces its closing line with a
    // hint about the Modifica costo button.
    ResultTexts texts;
    texts.repeatLine = false;
    texts.commands = false;
    texts.closingLine = QStringLiteral("Per modificare una voce in elenco, selezionarla con un "
                                       "clic e premere il pulsante Modifica costo.");
    m_results = new ResultPanel(m_ctx, QString(), box, texts);
    v->addWidget(m_results, 1);

    auto* totalRow = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("TOTALE COSTI:"), box);
    caption->setObjectName(QStringLiteral("titValoreTotale"));
    m_total = new QLabel(box);
    m_total->setObjectName(QStringLiteral("lblTotale"));
    for (QLabel* l : {caption, m_total}) {
        l->setFont(look::verdana(11, true));
        l->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    }
    // Selectable so that the total can be copied.
    m_total->setTextInteractionFlags(Qt::TextSelectableByMouse);
    totalRow->addStretch(1);
    totalRow->addWidget(caption);
    totalRow->addWidget(m_total);
    v->addLayout(totalRow);

    auto* bottom = new QHBoxLayout;
    auto* close = look::dialogButton("btnChiudi", QStringLiteral("Chiudi"), box);
    auto* add = look::dialogButton("btnAggiungi", QStringLiteral("Aggiungi costo"), box);
    auto* modify = look::dialogButton("btnModifica", QStringLiteral("Modifica costo"), box);
    m_print = look::dialogButton("btnStampa", QStringLiteral("Stampa riepilogo"), box);
    bottom->addWidget(close);
    bottom->addStretch(1);
    bottom->addWidget(add);
    bottom->addWidget(modify);
    bottom->addWidget(m_print);
    v->addLayout(bottom);

    // Ctrl+F goes to the result panel's find button, Escape closes the dialog through reject, and
    // Ctrl+N, Ctrl+M and Ctrl+P add, modify and print.
    look::giveKey(m_results->findButton(), QKeySequence(Qt::CTRL | Qt::Key_F));
    look::giveKey(close, QKeySequence(Qt::Key_Escape));
    look::giveKey(add, QKeySequence(Qt::CTRL | Qt::Key_N));
    look::giveKey(modify, QKeySequence(Qt::CTRL | Qt::Key_M));
    look::giveKey(m_print, QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(close, &QPushButton::clicked, this, &TfrmAllegaExcel::reject);
    connect(add, &QPushButton::clicked, this, &TfrmAllegaExcel::add);
    connect(modify, &QPushButton::clicked, this, &TfrmAllegaExcel::modify);
    connect(m_print, &QPushButton::clicked, this, &TfrmAllegaExcel::print);
    return panel;
}

QWidget* TfrmAllegaExcel::buildEntryPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panCosti"));
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(14, 14, 14, 14);
    auto* box = new look::FilledBox(QColor(0xF4, 0xF6, 0xF8), panel, 8);
    outer->addWidget(box);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(10);
    v->addWidget(banner(m_title, box));
    v->addWidget(instruction(
        QStringLiteral("Immettere i dati nei campi sottostanti e premere Salva."), box));

    auto* area = new look::FilledBox(look::kSectionFill, box, 6);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(18, 16, 18, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);
    // Each field takes its object name and character limit from the schema, so the form and the
    // stored record agree on capacity.
    for (int i = 0; i < kCostoSchema.count(); ++i) {
        const FieldDef& def = kCostoSchema.field(i);
        auto* caption = new QLabel(QString::fromUtf8(kEntry[i].caption), area);
        caption->setFont(look::verdana(10, true));
        caption->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new QLineEdit(area);
        edit->setObjectName(QLatin1String(def.name));
        edit->setMaxLength(def.capacity);
        edit->setFont(look::verdana(10, true));
        edit->setFixedWidth(kEntry[i].width);
        // Yellow while typed in, pale blue otherwise, the light blue border always.
        edit->setStyleSheet(QStringLiteral(
            "QLineEdit { background: #F0F8FF; border: 1px solid #87CEEB; padding: 3px; }"
            "QLineEdit:focus { background: #FFFF00; }"));
        // The dialog filters the fields' keys itself, for the Enter handling in eventFilter.
        edit->installEventFilter(this);
        m_fields[std::size_t(i)] = edit;
        grid->addWidget(caption, i, 0);
        grid->addWidget(edit, i, 1, Qt::AlignLeft);
    }
    // Only the amount gets a rule: digits and comma while typing, and on leaving it is rewritten
    // as an amount with two decimals.
    FieldRule amount;
    amount.keys = FieldRule::DigitsAndComma;
    amount.onLeaveNumber = FieldRule::Amount;
    amount.decimals = 2;
    applyFieldRule(m_fields[kImporto], amount);
    // Tab follows the five fields in schema order.
    for (std::size_t i = 1; i < m_fields.size(); ++i)
        setTabOrder(m_fields[i - 1], m_fields[i]);

    auto* today =
        look::pictureButton(QStringLiteral("impData"), QStringLiteral("calendario"), 30, area);
    look::giveKey(today, QKeySequence(Qt::CTRL | Qt::Key_D),
                  QStringLiteral("Scrive la data di oggi"));
    // The date picture right beside its field.
    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(6);
    // The loop has already put the date field in the grid; taking it out and placing it in a row
    // with the button keeps both in cell (0, 1).
    grid->removeWidget(m_fields[0]);
    dateRow->addWidget(m_fields[0]);
    dateRow->addWidget(today);
    dateRow->addStretch(1);
    grid->addLayout(dateRow, 0, 1);
    // The empty third column takes the spare width, which keeps captions and fields to the left.
    grid->setColumnStretch(2, 1);
    v->addStretch(1);
    v->addWidget(area);
    v->addStretch(2);

    // Hidden; it holds the 1-based record number of the cost in the form and is read by save.
    m_position = new QLabel(box);
    m_position->setObjectName(QStringLiteral("lblPosizione"));
    m_position->hide();

    auto* bottom = new QHBoxLayout;
    auto* close = look::dialogButton("cmdClose", QStringLiteral("Chiudi"), box);
    auto* save = look::dialogButton("btnSalva", QStringLiteral("Salva"), box);
    bottom->addWidget(close);
    bottom->addStretch(1);
    bottom->addWidget(save);
    v->addLayout(bottom);

    look::giveKey(close, QKeySequence(Qt::Key_Escape));
    look::giveKey(save, QKeySequence(Qt::CTRL | Qt::Key_S));
    // Writes today's date in short form, replacing whatever the field held.
    connect(today, &QToolButton::clicked, this,
            [this] { m_fields[0]->setText(shortDate(m_ctx.clock.today())); });
    connect(close, &QPushButton::clicked, this, &TfrmAllegaExcel::reject);
    connect(save, &QPushButton::clicked, this, &TfrmAllegaExcel::save);
    return panel;
}

QString TfrmAllegaExcel::file() const
{
    return m_fileLabel->text();
}

void TfrmAllegaExcel::fill()
{
    // Clears the list and shows a total of 0,00 before reading, so a file with no costs ends with
    // an empty list and a zero total.
    m_results->reset();
    m_total->setText(QStringLiteral("0,00"));
    QStringList lines;
    std::vector<qint64> records;
    AmountSum sum;
    const FieldRef amount = kCostoSchema.at("txtImporto");
    try {
        // The callback returns true for every record, blank or not.
        RecordFile(file(), kCostoSchema.size()).scan([&](const char* record, qint64 index) {
            // A record without an amount is no cost.
            const QByteArrayView stored = trimControls(record::rawText(record, amount));
            if (stored.isEmpty())
                return true;
            const QString text = cp1252::decode(stored);
            lines.append(costLine(record, text));
            // Record numbers are stored 1-based. With records 0, 1 and 2, and record 1 blank in
            // amount, the list gets two lines numbered 1 and 3, and modify reads index 3 - 1 = 2
            // for the second line.
            records.push_back(index + 1);
            // The amount is added as its decoded text; texts AmountSum cannot read are counted and
            // reported once the list is shown.
            sum.add(text);
            return true;
        });
    } catch (const ArchiveError&) {
        // An empty list with a total of nothing must not pass for a vehicle without costs.
        m_results->model()->clear();
        m_total->clear();
        m_print->setEnabled(false);
        m_ctx.messages.warning(this, kArchiveMessage);
        return;
    }
    // Lines and numbers go in together, so each row keeps the record it came from.
    m_results->model()->setLines(std::move(lines), std::move(records));
    m_total->setText(sum.written(2));
    m_print->setEnabled(true);
    m_results->findField()->setFocus(Qt::OtherFocusReason);
    if (sum.unreadable() > 0)
        m_ctx.messages.warning(this, unreadableWarning(sum.unreadable()));
}

QStringList TfrmAllegaExcel::values() const
{
    QStringList all;
    for (const QLineEdit* e : m_fields)
        all.append(trimControls(e->text()));
    return all;
}

void TfrmAllegaExcel::remember()
{
    m_remembered = values();
}

bool TfrmAllegaExcel::isModified() const
{
    // The list page never counts as modified, whatever the fields still hold.
    return m_pages->currentWidget() == m_entryPanel && values() != m_remembered;
}

void TfrmAllegaExcel::showEntry()
{
    // The snapshot is taken after the form is filled, so what add or modify wrote counts as
    // unchanged.
    remember();
    m_pages->setCurrentWidget(m_entryPanel);
    m_fields[0]->setFocus(Qt::OtherFocusReason);
}

void TfrmAllegaExcel::add()
{
    for (QLineEdit* e : m_fields)
        e->clear();
    // A new cost starts at 0,00; since the snapshot is taken afterwards, closing an untouched new
    // form asks nothing.
    m_fields[kImporto]->setText(QStringLiteral("0,00"));
    // An empty position makes the next save append a new record.
    m_position->clear();
    showEntry();
}

void TfrmAllegaExcel::modify()
{
    if (m_results->model()->rowCount() == 0) {
        m_ctx.messages.information(
            this, QStringLiteral("Modifica non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    // A negative row means nothing is selected.
    const int row = m_results->selectedRow();
    if (row < 0) {
        m_ctx.messages.warning(this, QStringLiteral("Attenzione: selezionare una voce dall'elenco "
                                                    "prima di premere il pulsante di modifica."));
        return;
    }
    // The record the line was built from, not the last one giving an equal line.
    const qint64 number = m_results->model()->recordOf(row);
    QByteArray record;
    try {
        // Record numbers are 1-based and file indexes 0-based.
        record = RecordFile(file(), kCostoSchema.size()).read(number - 1);
    } catch (const ArchiveError&) {
        m_ctx.messages.warning(this, kArchiveMessage);
        return;
    }
    for (int i = 0; i < kCostoSchema.count(); ++i)
        m_fields[std::size_t(i)]->setText(record::text(record, kCostoSchema.ref(i)));
    // The position tells save which record to overwrite.
    m_position->setText(QString::number(number));
    showEntry();
}

// Returns false whenever nothing was written, which reject uses to keep the dialog open after a
// failed Yes.
bool TfrmAllegaExcel::save()
{
    // Buttons and shortcuts need not take the focus: the amount being typed was never left.
    if (auto* e = qobject_cast<QLineEdit*>(focusWidget());
        e && std::find(m_fields.cbegin(), m_fields.cend(), e) != m_fields.cend())
        applyLeaveRule(e);
    // Fields are checked in order; the first empty one gets its warning and the focus, and nothing
    // is written.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (trimControls(m_fields[i]->text()).isEmpty()) {
            m_ctx.messages.warning(this, QString::fromUtf8(kEntry[i].missing));
            m_fields[i]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Stored with its two decimals, also when it came from the file written otherwise; an
    // amount whose two decimals do not fit the field is not stored at all.
    QLineEdit* amount = m_fields[kImporto];
    // The limit counts the normalized text, with separators and decimals included, against the
    // amount field's capacity.
    const QString normalized = normalizeAmount(amount->text(), 2);
    if (characterCount(normalized) > kCostoSchema.field(kImporto).capacity) {
        m_ctx.messages.warning(this, QStringLiteral("Attenzione: l'importo pagato è troppo "
                                                    "grande: indicare al massimo 12 cifre prima "
                                                    "della virgola."));
        amount->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The form shows the stored text, so the snapshot taken after saving matches the file.
    amount->setText(normalized);
    // Zero-filled first, so any bytes that no setText call covers stay zero.
    QByteArray record(kCostoSchema.size(), '\0');
    for (int i = 0; i < kCostoSchema.count(); ++i)
        record::setText(record.data(), kCostoSchema.ref(i), m_fields[std::size_t(i)]->text());
    qint64 number = 0;
    bool overwritten = false;
    try {
        RecordFile(file(), kCostoSchema.size())
            .operate(RecordFile::Access::Write, [&](ArchiveSession& s) {
                // Only the number of a stored cost is overwritten; any other label appends.
                const auto stored = [&]() -> qint64 {
                    bool ok = false;
                    const qint64 p = m_position->text().toLongLong(&ok);
                    // A position that is not a number, is below 1 or is past the last record
                    // counts as none: with 5 records, "3" overwrites index 2 while "7" appends.
                    return ok && p >= 1 && p <= s.count() ? p : 0;
                }();
                overwritten = stored > 0;
                if (overwritten) {
                    s.overwrite(stored - 1, record);
                    number = stored;
                } else {
                    number = s.append(record);
                }
            });
    } catch (const ArchiveError&) {
        m_ctx.messages.warning(this, kArchiveMessage);
        return false;
    }
    // After an append the form holds the new record's number, so a second save overwrites that
    // record instead of appending again.
    m_position->setText(QString::number(number));
    // Remembering here means that closing right after a save asks nothing.
    remember();
    m_ctx.messages.information(
        this, overwritten ? QStringLiteral("Le modifiche apportate alla scheda corrente sono "
                                           "state salvate in archivio.")
                          : QStringLiteral("La scheda corrente è stata inserita in archivio."));
    return true;
}

void TfrmAllegaExcel::print()
{
    // Prints the lines now in the list, then a separator and the total as shown.
    QStringList lines = m_results->model()->lines();
    lines << QStringLiteral("--------------------------")
          << QStringLiteral("TOTALE COSTI:      ") + trimControls(m_total->text());
    printList(m_ctx, this, QStringLiteral("Riepilogo costi sostenuti per ") + m_title, lines);
}

void TfrmAllegaExcel::reject()
{
    // Escape and closing the window also reach here through QDialog, so this check covers them as
    // well as the Chiudi buttons.
    if (m_pages->currentWidget() == m_entryPanel) {
        // Runs the leave rule of the field being typed in, so an amount not yet left is formatted
        // before the comparison.
        if (auto* e = qobject_cast<QLineEdit*>(focusWidget()))
            applyLeaveRule(e);
        if (isModified()) {
            switch (m_ctx.messages.ask(this, kUnsaved)) {
            case Messages::Answer::Yes:
                // A failed save keeps the dialog open with the form as it was.
                if (!save())
                    return;
                break;
            case Messages::Answer::No:
                break;
            case Messages::Answer::Cancel:
                return;
            }
        }
    }
    // The list is emptied on every close, from either page.
    m_results->model()->clear();
    QDialog::reject();
}

bool TfrmAllegaExcel::eventFilter(QObject* watched, QEvent* event)
{
    // Enter moves round the five fields, from the last back to the first.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto at = std::find(m_fields.cbegin(), m_fields.cend(), watched);
        if (at != m_fields.cend() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Wraps round: from the amount at index 4, (4 + 1) % 5 gives 0, the date.
            const auto next = std::size_t(at - m_fields.cbegin() + 1) % m_fields.size();
            m_fields[next]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    // Other keys and events on the fields pass on to QDialog's handling.
    return QDialog::eventFilter(watched, event);
}

void TfrmAllegaExcel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as a restore from minimized, neither move the window nor reload the
    // list.
    if (event->spontaneous())
        return;
    centreOnScreen(this);
    // Each show reloads the list and the total from the file.
    fill();
}

void TfrmAllegaExcel::paintEvent(QPaintEvent*)
{
    look::paintGradient(this, rect());
}
