/*
 * A dialog that edits a card's three attachment slots. setRoute stores the routing word in a
 * hidden label, finds the card through kTargets and the window registry, and copies the card's six
 * hidden labels into the slots. apply writes the six values back, trimmed, and closes the dialog.
 * card() is looked up again on every call, so a card that is no longer found between setRoute and
 * apply is simply skipped. Browse puts a path into a slot only when that path can be stored and
 * read back unchanged.
 */
#include "forms/AttachWindow.h"

#include "archive/Cp1252.h"
#include "archive/Text.h"
#include "forms/CardWindow.h"
#include "platform/Context.h"
#include "platform/WindowRegistry.h"
#include "widgets/Centre.h"
#include "widgets/FieldBox.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <iterator>

namespace {

// The card each routing word names.
struct Target {
    const char* word;
    Area area;
};
// The route, once trimmed, must equal one of these words exactly. Any other word makes card()
// null, so setRoute fills nothing and apply only closes the dialog.
constexpr Target kTargets[] = {
    {"clienti", Area::Clienti},
    {"flotta", Area::Flotta},
    {"magazzino", Area::Magazzino},
    {"contrattiacq", Area::ContrattiAcquisto},
    {"contrattiven", Area::ContrattiVendita},
};

// The card's hidden labels of each slot: path, description.
constexpr const char* kLabels[3][2] = {
    {"lblFile01", "lblDesc01"},
    {"lblFile02", "lblDesc02"},
    {"lblFile03", "lblDesc03"},
};

// This is the byte size of the stored text fields. It bounds the encoded path in fitsExactly and
// the description's length in characters.
constexpr qsizetype kCapacity = 250;

// browse shows this warning in place of storing a path that fitsExactly rejects.
const QString kTooLong =
    QStringLiteral("Attenzione: il percorso del file è troppo lungo o contiene caratteri non "
                   "ammessi.") +
    QStringLiteral("\n\r\n\r") +
    QStringLiteral("Spostare o rinominare il file e selezionarlo di nuovo.");

// A path cut, changed to "?" or trimmed when stored would no longer name the file: it must come
// back from its text[250] field exactly as the dialog gave it.
bool fitsExactly(const QString& path)
{
    // All three tests must pass: every character maps to Windows-1252, the encoded path takes at
    // most 250 bytes, and trimControls leaves the path unchanged. A 251-byte path fails the second
    // test.
    return cp1252::firstUnmappable(path).isEmpty() && cp1252::encode(path).size() <= kCapacity &&
           trimControls(path) == path;
}

// Word wrap lets the longer instruction sentences break inside the intro box instead of widening
// it.
QLabel* line(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(look::verdana(9));
    l->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    l->setWordWrap(true);
    return l;
}

QLineEdit* edit(const QString& name)
{
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setFont(look::verdana(10, true));
    return e;
}

} // namespace

// The dialog has a fixed size of 634 by 534. m_memory is a hidden label that holds the routing
// word, and route() reads it back.
TfrmAllegaCartella::TfrmAllegaCartella(Context& ctx, QWidget* owner)
    : QDialog(owner, fixedWindowFlags(Qt::Dialog)), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    setFixedSize(634, 534);
    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(12);

    auto* intro = new look::FilledBox(Qt::white, this, 6);
    auto* introRow = new QHBoxLayout(intro);
    introRow->setContentsMargins(12, 10, 12, 10);
    introRow->setSpacing(12);
    introRow->addWidget(look::picture(QStringLiteral("imgAllega"),
                                      QStringLiteral(":/icons/allega.svg"), QSize(48, 48), intro),
                        0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(line(QStringLiteral("Selezionare i file da allegare alla scheda corrente "
                                         "servendosi del pulsante Sfoglia."),
                          intro));
    texts->addWidget(line(QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante "
                                         "Salva per salvare le modifiche."),
                          intro));
    texts->addWidget(
        line(QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."), intro));
    introRow->addLayout(texts, 1);
    v->addWidget(intro);

    // makeSlot stores the widget pointers in m_slots[i], and the tab-order loop below depends on
    // them, so the slots must be built first.
    for (int i = 0; i < int(m_slots.size()); ++i)
        v->addWidget(makeSlot(i + 1, m_slots[i]));
    v->addStretch(1);

    auto* bottom = new QHBoxLayout;
    auto* cancel = look::dialogButton("btnAnnulla", QStringLiteral("Annulla"), this);
    auto* apply = look::dialogButton("btnApplica", QStringLiteral("Applica e chiudi"), this);
    apply->setMinimumWidth(150);
    bottom->addStretch(1);
    bottom->addWidget(cancel);
    bottom->addWidget(apply);
    v->addLayout(bottom);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &TfrmAllegaCartella::apply);

    // Tab goes slot by slot, then to the two buttons at the bottom.
    QWidget* previous = nullptr;
    // With three slots this chains fifteen widgets. previous is null only for the first widget, so
    // no link is made before it.
    for (const Slot& s : m_slots)
        for (QWidget* w :
             std::array<QWidget*, 5>{s.file, s.erase, s.browse, s.open, s.description}) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    // Here previous is the third slot's description, because m_slots always has three slots.
    setTabOrder(previous, cancel);
    setTabOrder(cancel, apply);
}

QWidget* TfrmAllegaCartella::makeSlot(int number, Slot& slot)
{
    // The number is padded to two digits with a zero, so slot 3 gives "03" and names such as
    // txtFile03 and btnSfoglia03.
    const QString nn = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    auto* box = new look::FilledBox(look::kSectionFill, this, 6);
    box->setObjectName(QStringLiteral("shpFile") + nn);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 6, 10, 8);
    column->setSpacing(4);

    slot.file = edit(QStringLiteral("txtFile") + nn);
    // Users cannot type a path, so the field is filled only by browse, which checks it with
    // fitsExactly, or by setRoute, which copies it from the card.
    slot.file->setReadOnly(true);
    // Only the dialog fills it: a shade tells it from the description below.
    QPalette shaded = slot.file->palette();
    shaded.setColor(QPalette::Base, QColor(0xF2, 0xF4, 0xF6));
    slot.file->setPalette(shaded);
    // A picture that the keyboard reaches too, with its own frame when it has the focus.
    slot.erase = look::pictureButton(QStringLiteral("imgCancella") + nn, QStringLiteral("cancella"),
                                     28, nullptr);
    slot.erase->setFocusPolicy(Qt::StrongFocus);
    slot.erase->setToolTip(QStringLiteral("Cancella"));
    slot.erase->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 4px; }"
                       "QToolButton:hover { background: #DDEAF5; border-color: #427AA8; }"
                       "QToolButton:focus { background: #FFF3E0; border-color: #FF8C00; }"));
    look::clickOnEnter(slot.erase);
    // The button is created with an empty name and then renamed, because its name needs the slot's
    // number suffix.
    slot.browse = look::dialogButton("", QStringLiteral("Sfoglia..."), nullptr);
    slot.browse->setObjectName(QStringLiteral("btnSfoglia") + nn);
    slot.browse->setMinimumWidth(100);
    slot.open = look::dialogButton("", QStringLiteral("Apri"), nullptr);
    slot.open->setObjectName(QStringLiteral("btnApri") + nn);
    slot.open->setMinimumWidth(80);
    // The button stays disabled until the textChanged handler below sees a path that is not empty.
    slot.open->setEnabled(false);

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(slot.erase);
    row->addWidget(slot.browse);
    row->addWidget(slot.open);
    column->addWidget(new FieldBox(QStringLiteral("Percorso %1° file allegato:").arg(number),
                                   slot.file, box, buttons));

    slot.description = edit(QStringLiteral("txtDesc") + nn);
    // One character is at most one byte of Windows-1252: the description always fits.
    slot.description->setMaxLength(int(kCapacity));
    column->addWidget(new FieldBox(QStringLiteral("Descrizione %1° file allegato:").arg(number),
                                   slot.description, box));

    QLineEdit* file = slot.file;
    QPushButton* open = slot.open;
    // The handler runs for every change, whether from browse, setRoute or the erase button's
    // clear. So Open and the tooltip always follow the path, and text that trimControls reduces to
    // nothing keeps Open disabled.
    connect(file, &QLineEdit::textChanged, open, [file, open](const QString& text) {
        open->setEnabled(!trimControls(text).isEmpty());
        file->setToolTip(text);
    });
    // Erasing clears only the path; the description stays as it was.
    connect(slot.erase, &QToolButton::clicked, file, &QLineEdit::clear);
    // slot refers to an element of m_slots, which lives as long as the dialog, so the captured
    // reference stays valid.
    connect(slot.browse, &QPushButton::clicked, this, [this, &slot] { browse(slot); });
    connect(open, &QPushButton::clicked, this, [this, file] {
        m_ctx.shell.open(QLatin1Char('"') + trimControls(file->text()) + QLatin1Char('"'));
    });
    return box;
}

// An empty result means the user cancelled. A rejected path leaves the slot's earlier path in
// place, and only a path that fits replaces it.
void TfrmAllegaCartella::browse(const Slot& slot)
{
    const QString path =
        m_ctx.files.openFile(this, QStringLiteral("Selezionare il file da allegare:"),
                             QStringLiteral("Tutti i file (*.*)"));
    if (path.isEmpty())
        return; // cancelled
    if (!fitsExactly(path)) {
        m_ctx.messages.warning(this, kTooLong);
        return;
    }
    slot.file->setText(path);
}

CardWindow* TfrmAllegaCartella::card() const
{
    // The word is trimmed before comparison, so surrounding control characters in the stored route
    // do not matter.
    const QString word = trimControls(route());
    for (const Target& t : kTargets) {
        if (word != QLatin1String(t.word))
            continue;
        // A window still to come in this version has no attachments to take.
        auto* c = qobject_cast<CardWindow*>(m_ctx.windows.window(t.area));
        if (!c)
            return nullptr;
        // If the card lacks any of the six labels, card() returns null, so setRoute and apply
        // never read or write only part of the set.
        for (const auto& labels : kLabels)
            for (const char* name : labels)
                if (!c->control(name))
                    return nullptr;
        return c;
    }
    return nullptr;
}

void TfrmAllegaCartella::setRoute(const QString& word)
{
    // The word is stored before the lookup, because card() reads it back through route().
    m_memory->setText(word);
    CardWindow* c = card();
    // When no card is found, the slots keep whatever they already held.
    if (!c)
        return;
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        // The cursor stays at the end: the file's name tells one attachment from another.
        m_slots[i].file->setText(c->fieldText(kLabels[i][0]));
        m_slots[i].description->setText(c->fieldText(kLabels[i][1]));
        // The description's cursor goes back to the start so that its first words show.
        m_slots[i].description->setCursorPosition(0);
    }
}

QString TfrmAllegaCartella::route() const
{
    return m_memory->text();
}

// All six labels are overwritten, including with empty text, so cleared slots also clear the card.
// accept() runs even without a card, so the dialog always closes.
void TfrmAllegaCartella::apply()
{
    if (CardWindow* c = card()) {
        for (std::size_t i = 0; i < std::size(kLabels); ++i) {
            c->setFieldText(kLabels[i][0], trimControls(m_slots[i].file->text()));
            c->setFieldText(kLabels[i][1], trimControls(m_slots[i].description->text()));
        }
    }
    accept();
}

void TfrmAllegaCartella::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example after a restore. Only a show
    // driven by the application centres the dialog and moves focus to the first Browse button.
    if (event->spontaneous())
        return;
    centreOnScreen(this);
    m_slots[0].browse->setFocus(Qt::OtherFocusReason);
}

void TfrmAllegaCartella::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The gradient runs vertically, from grey at the top to white at the bottom, behind every
    // child widget.
    QLinearGradient g(rect().topLeft(), rect().bottomLeft());
    g.setColorAt(0, QColor(0xD8, 0xDC, 0xE0));
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
}
