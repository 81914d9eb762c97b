/*
 * Shows a fixed-size dialog that sets the start number of the automatic contract numbering, and
 * the year flag, for the contract kind named by a routing word. setRoute has to come before the
 * dialog is shown. The first non-spontaneous show maps the word to a kind and reads the stored
 * settings into the field and checkbox. apply writes them back the same way before accepting. A
 * key filter on the start field sends Enter to the apply button and rewrites the field through
 * normalizedStart whenever it loses focus, and apply runs that same rewrite first.
 */
#include "archive/Decimal.h"
#include "archive/RecordFile.h"
#include "archive/Text.h"
#include "contracts/Impostazioni.h"
#include "contracts/OwnerCentre.h"
#include "platform/Context.h"
#include "widgets/FieldBox.h"
#include "widgets/KeyRules.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <functional>

namespace {

// Caps the start field at five characters, so with the digits-only rule the largest start that can
// be typed is 99999.
constexpr int kStartLength = 5;

// Empty or not a number starts from 1; a number is written as a plain whole number.
QString normalizedStart(const QString& text)
{
    // Trimming comes first, so a field left with nothing but what trimControls removes counts as
    // empty and gives "1", as does any text Decimal::parse rejects.
    const QString t = trimControls(text);
    if (t.isEmpty() || !Decimal::parse(t))
        return QStringLiteral("1");
    return normalizeWhole(t);
}

// Enter goes to the apply button; leaving the field rewrites the number.
class StartKeys final : public QObject {
public:
    StartKeys(QObject* parent, std::function<void()> leave, QWidget* next)
        : QObject(parent), m_leave(std::move(leave)), m_next(next)
    {
    }

protected:
    // The watched object is not checked because this filter is installed on the start field alone.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_next->setFocus(Qt::TabFocusReason);
                // Consuming the key keeps it from the field's own handlers and from the digits
                // rule, so Enter only moves the focus.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !isPopupFocus(event)) {
            // Focus moving into a popup, as isPopupFocus judges it, is no real leave, so the text
            // stays as typed until focus truly goes elsewhere.
            m_leave();
        }
        return false;
    }

private:
    std::function<void()> m_leave;
    QWidget* m_next;
};

// Builds one line of the explanatory text; the red flag is passed to look::verdana as well, and
// only the warning lines set it.
QLabel* line(const QString& text, QWidget* parent, bool red = false)
{
    auto* l = new QLabel(text, parent);
    l->setFont(look::verdana(9, red));
    if (red)
        l->setStyleSheet(QStringLiteral("color: #C00000;"));
    return l;
}

} // namespace

// Builds the layout from top to bottom: three plain lines, three red lines, the start group, the
// year checkbox and the buttons; the route label is hidden and only mirrors the routing word.
TfrmNumerazione::TfrmNumerazione(Context& ctx, QWidget* owner)
    : QDialog(owner, fixedWindowFlags(Qt::Dialog)), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmNumerazione"));
    // The contract windows open it with their routing word alone.
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione contratti"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 14, 16, 14);
    outer->setSpacing(2);
    for (const char* text :
         {"Utilizzare la presente funzione se si vuole",
          "far partire la numerazione automatica dei", "documenti da un numero superiore a 1."})
        outer->addWidget(line(QString::fromUtf8(text), this));
    outer->addSpacing(8);
    for (const char* text :
         {"Attenzione: per sfruttare la numerazione", "automatica bisogna premere il pulsante",
          "Nuovo prima di compilare il documento."})
        outer->addWidget(line(QString::fromUtf8(text), this, true));
    outer->addSpacing(10);

    auto* group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    group->setObjectName(QStringLiteral("grpInizio"));
    group->setFont(look::verdana(9, true));
    // Starts at "1" so the field is not blank before showEvent loads the stored value.
    m_start = new QLineEdit(QStringLiteral("1"), group);
    m_start->setObjectName(QStringLiteral("txtInizio"));
    m_start->setFont(look::verdana(11, true));
    m_start->setAlignment(Qt::AlignCenter);
    m_start->setMaxLength(kStartLength);
    m_start->setFixedWidth(90);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addStretch(1);
    groupLayout->addWidget(new FieldBox(QString(), m_start, group));
    groupLayout->addStretch(1);
    outer->addWidget(group);
    outer->addSpacing(6);

    m_year = new QCheckBox(
        QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
    m_year->setObjectName(QStringLiteral("chkTipo"));
    m_year->setFont(look::verdana(8));
    outer->addWidget(m_year);
    outer->addSpacing(10);

    auto* cancel = look::dialogButton("btnAnnulla", QStringLiteral("Annulla"), this);
    auto* applyButton = look::dialogButton("btnApplica", QStringLiteral("Applica e chiudi"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(applyButton);
    outer->addLayout(buttons);

    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    applyFieldRule(m_start, FieldRule{.keys = FieldRule::Digits});
    // Installed last, so it sees Enter before the rule does.
    m_startKeys = new StartKeys(
        m_start, [this] { leaveStart(); }, applyButton);
    m_start->installEventFilter(m_startKeys);

    connect(applyButton, &QPushButton::clicked, this, &TfrmNumerazione::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Fixing the size to the layout's hint keeps the dialog from being resized.
    setFixedSize(sizeHint());
}

// Deleting the filter here, before the QDialog base tears down its children, takes it off the
// field, so a focus-out can no longer reach leaveStart on a dialog already half destroyed.
TfrmNumerazione::~TfrmNumerazione()
{
    // The focused field loses its focus while the window's bases are destroyed.
    delete m_startKeys;
}

// Kept in m_route for kindOfRoute, which both showEvent and apply call, and as the hidden label's
// text.
void TfrmNumerazione::setRoute(const QString& word)
{
    m_route = word;
    m_memory->setText(word);
}

void TfrmNumerazione::leaveStart()
{
    // The text is set only when it differs, so a field already in normal form keeps its cursor,
    // selection and undo history.
    const QString now = normalizedStart(m_start->text());
    if (now != m_start->text())
        m_start->setText(now);
}

void TfrmNumerazione::apply()
{
    // Applica may be reached without leaving the field (a shortcut, a click that takes no
    // focus): the leave rule runs all the same.
    leaveStart();
    // A route word that maps to no kind writes nothing and still closes the dialog as accepted; a
    // failed write warns and keeps it open.
    if (const auto kind = kindOfRoute(m_route)) {
        if (!writeNumbering(m_ctx, *kind, {trimControls(m_start->text()), m_year->isChecked()})) {
            m_ctx.messages.warning(this, settingsNotSavedMessage());
            return;
        }
    }
    accept();
}

void TfrmNumerazione::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example a restore from minimized,
    // and skipping them keeps the stored values from overwriting what is being typed.
    if (event->spontaneous())
        return;
    centreOnOwner(this);
    if (const auto kind = kindOfRoute(m_route)) {
        // A failed read warns and leaves the field and checkbox as they were.
        if (const auto settings = readNumbering(m_ctx, *kind)) {
            m_start->setText(settings->start);
            m_year->setChecked(settings->year);
        } else {
            m_ctx.messages.warning(this, kArchiveMessage);
        }
    }
    // Covers a stored start that is blank, so a blank field becomes 1 before the focus lands in
    // it.
    if (trimControls(m_start->text()).isEmpty())
        m_start->setText(QStringLiteral("1"));
    m_start->setFocus(Qt::OtherFocusReason);
}

void TfrmNumerazione::paintEvent(QPaintEvent*)
{
    look::paintGradient(this, rect());
}
