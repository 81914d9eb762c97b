/*
 * Runs the stock update window. openStockUpdate writes 0 into an empty card stock, then opens
 * TfrmGiacenza modally over the card. The window copies the card's stock into its own stock and
 * total fields and takes a quantity. Calcola totale adds the quantity to the stock, or subtracts
 * it, according to the mode label chosen at construction. Apply reruns that calculation and writes
 * the total back into the card's txtGiacenza only when it succeeds, so Cancel leaves the card's
 * stock as it was. QuantityKeys sits on the two editable fields, moving focus on Enter and
 * starting an overlong text afresh on a digit.
 */
#include "warehouse/Giacenza.h"

#include "archive/Decimal.h"
#include "archive/Text.h"
#include "forms/CardWindow.h"
#include "warehouse/ArticoloRecord.h"
#include "widgets/Centre.h"
#include "widgets/FieldBox.h"
#include "widgets/KeyRules.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The two mode captions. adds() compares the label's text against kAdd, so these strings also
// serve as the window's mode flag.
const QString kAdd = QStringLiteral("Quantità da aggiungere:");
const QString kSubtract = QStringLiteral("Quantità da sottrarre:");
const QString kUnreadableStock =
    twoSentences(u"Attenzione: valori non validi.",
                 u"Inserire correttamente la giacenza attuale prima di premere il pulsante "
                 u"Calcola totale.");

// The card's stock field: a longer total does not fit it.
constexpr FieldRef kCardStock = kArticoloSchema.at("txtGiacenza");
// A field longer than this is started afresh by the next digit.
constexpr int kLongest = 15;

// Enter to the next control, and a digit into an overlong text standing alone; the shared
// digits rule does the rest.
class QuantityKeys final : public QObject {
public:
    // Parented to the edit, so the filter is destroyed with it. m_next is where Enter sends focus:
    // the quantity field from the stock field, and the Calcola totale button from the quantity
    // field.
    QuantityKeys(QLineEdit* edit, QWidget* next) : QObject(edit), m_edit(edit), m_next(next) {}

protected:
    // Consumes Enter and every key the digits rule refuses. Every other key press returns false
    // and reaches the rule and the edit. Example: with a 16-character stock text, typing 7 first
    // clears the field, so the edit then holds just 7.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_next->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Refused keys are swallowed here, so the clearing below only ever runs for keys the rule
        // would let through.
        if (!isAcceptedKey(*key, FieldRule::Digits))
            return true;
        // A digit into an overlong text stands alone: the old text could never be a stock.
        const QString typed = key->text();
        const bool digit = !typed.isEmpty() && typed[0] >= u'0' && typed[0] <= u'9';
        // Digits typed with Ctrl or Alt held never clear the field.
        if (digit && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QString before = m_edit->text();
            // A text made only of control characters counts as empty and is left as it is.
            if (!trimControls(before).isEmpty() && before.size() > kLongest)
                m_edit->clear();
        }
        return false;
    }

private:
    QLineEdit* m_edit;
    QWidget* m_next;
};

// Builds each of the three quantity edits with the same bold font and right alignment. The caller
// adds the layout, the key rules and the filters.
QLineEdit* quantityField(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setFont(look::verdana(11, true));
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

// An empty card stock becomes 0 on the card itself before the window reads it. That 0 stays on the
// card even if the window is then cancelled.
void openStockUpdate(CardWindow& card, bool add)
{
    if (card.fieldText("txtGiacenza").isEmpty())
        card.setFieldText("txtGiacenza", QStringLiteral("0"));
    // The window lives on the stack and exec blocks until it is accepted or rejected, so it never
    // outlives this call.
    TfrmGiacenza window(card.context(), card, add);
    window.exec();
}

// Lays out the title picture, the three quantity rows with Calcola totale beside the total, and
// the Applica/Annulla row. The add flag only chooses the mode label's text, and that text is all
// the later code consults for the mode.
TfrmGiacenza::TfrmGiacenza(Context& ctx, CardWindow& card, bool add)
    : QDialog(&card, fixedWindowFlags(Qt::Dialog)), m_ctx(ctx), m_card(card)
{
    setObjectName(QStringLiteral("frmGiacenza"));
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 14, 14, 14);
    outer->setSpacing(10);
    outer->addWidget(look::picture(QStringLiteral("imgTitolo"),
                                   QStringLiteral(":/pictures/giacenza.svg"), QSize(320, 56), this),
                     0, Qt::AlignHCenter);
    auto* box = new look::FilledBox(QColor(0xF4, 0xF6, 0xF8), this, 8);
    outer->addWidget(box);

    m_stock = quantityField("txtGiacenza", box);
    m_quantity = quantityField("txtAggiunta", box);
    m_total = quantityField("txtTotale", box);
    // The total is output only: it can be neither typed into nor reached by focus.
    m_total->setReadOnly(true);
    m_total->setFocusPolicy(Qt::NoFocus);
    m_calculate = look::dialogButton("btnTotale", QStringLiteral("Calcola totale"), box);

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(12);
    auto* stockLabel = new QLabel(QStringLiteral("Giacenza attuale:"), box);
    stockLabel->setObjectName(QStringLiteral("lblGiacenza"));
    m_modeLabel = new QLabel(add ? kAdd : kSubtract, box);
    m_modeLabel->setObjectName(QStringLiteral("lblAggiunta"));
    for (QLabel* l : {stockLabel, m_modeLabel})
        l->setFont(look::verdana(9, true));
    grid->addWidget(stockLabel, 0, 0);
    grid->addWidget(new FieldBox(QString(), m_stock, box), 0, 1);
    grid->addWidget(m_modeLabel, 1, 0);
    grid->addWidget(new FieldBox(QString(), m_quantity, box), 1, 1);
    grid->addWidget(m_calculate, 2, 0);
    grid->addWidget(new FieldBox(QString(), m_total, box), 2, 1);

    auto* buttons = new QHBoxLayout;
    auto* applyButton = look::dialogButton("btnAggiorna", QStringLiteral("Applica e chiudi"), this);
    auto* cancel = look::dialogButton("btnChiudi", QStringLiteral("Annulla"), this);
    buttons->addStretch(1);
    buttons->addWidget(applyButton);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    // Both editable fields take digits only and are made whole numbers on leaving. Enter moves
    // stock to quantity, then quantity to Calcola totale.
    for (QLineEdit* e : {m_stock, m_quantity}) {
        applyFieldRule(e, FieldRule{.keys = FieldRule::Digits, .onLeaveNumber = FieldRule::Whole});
        // Installed last, so it sees Enter and the digit before the rule does.
        e->installEventFilter(
            new QuantityKeys(e, e == m_stock ? static_cast<QWidget*>(m_quantity) : m_calculate));
    }
    // Total equal to the stock and a quantity of 0 are exactly what Calcola totale would give
    // before anything is typed.
    const QString stock = card.fieldText("txtGiacenza");
    m_stock->setText(stock);
    m_total->setText(stock);
    m_quantity->setText(QStringLiteral("0"));

    connect(m_calculate, &QPushButton::clicked, this, &TfrmGiacenza::calculate);
    connect(applyButton, &QPushButton::clicked, this, &TfrmGiacenza::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Fixed at the laid-out size, so the window cannot be resized.
    setFixedSize(sizeHint());
}

bool TfrmGiacenza::adds() const
{
    // The label is the mode.
    return trimControls(m_modeLabel->text()) == kAdd;
}

// Empty fields become 0 first, so an empty quantity counts as zero, not as unreadable. Only an
// unreadable stock returns StockUnreadable. An unreadable quantity, or a total longer than the
// card's stock field, resets all three fields to 0 and returns Failed. Example: stock 12 and
// quantity 5 in add mode give 17 in the total field.
TfrmGiacenza::Outcome TfrmGiacenza::compute()
{
    for (QLineEdit* e : {m_stock, m_quantity, m_total})
        if (trimControls(e->text()).isEmpty())
            e->setText(QStringLiteral("0"));
    const auto stock = Decimal::parse(trimControls(m_stock->text()));
    if (!stock)
        return Outcome::StockUnreadable;
    const auto quantity = Decimal::parse(trimControls(m_quantity->text()));
    std::optional<Decimal> total;
    if (quantity) {
        if (adds())
            total = stock->plus(*quantity);
        else if (trimControls(m_modeLabel->text()) == kSubtract)
            total = stock->minus(*quantity);
    }
    const QString written = total ? total->toString() : QString();
    // A total the card's field cannot hold is no total: it is never stored cut.
    if (!total || written.size() > kCardStock.capacity) {
        for (QLineEdit* e : {m_stock, m_quantity, m_total})
            e->setText(QStringLiteral("0"));
        return Outcome::Failed;
    }
    m_total->setText(written);
    return Outcome::Done;
}

// Only the stock case warns. On Failed the fields are already back at 0, and the caller simply
// gets false.
bool TfrmGiacenza::calculate()
{
    const Outcome outcome = compute();
    if (outcome == Outcome::StockUnreadable)
        m_ctx.messages.warning(this, kUnreadableStock);
    return outcome == Outcome::Done;
}

void TfrmGiacenza::apply()
{
    // The card never gets a stock that was not computed from readable numbers.
    if (!calculate())
        return;
    // accept comes after the write, so exec in openStockUpdate returns only once the card holds
    // the new stock.
    m_card.setFieldText("txtGiacenza", trimControls(m_total->text()));
    accept();
}

// Centring and the initial focus run only for shows the program itself causes, not spontaneous
// ones from the window system. The quantity is selected so the first digit typed replaces the 0.
void TfrmGiacenza::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    centreOnScreen(this);
    m_quantity->setFocus(Qt::OtherFocusReason);
    m_quantity->selectAll();
}

// Paints the window background as a gradient; the filled box draws its own colour over it.
void TfrmGiacenza::paintEvent(QPaintEvent*)
{
    look::paintGradient(this, rect());
}
