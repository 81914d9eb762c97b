/*
 * Dialog for the tyre data of an article card. It builds one field per kFields entry and loads
 * each from the card. Applica e chiudi writes the trimmed texts back to the card and accepts;
 * Annulla rejects and changes nothing. Enter moves focus from field to field. Each show made by
 * the program resets the grade lists, centres the dialog on the card and focuses the first field.
 * openTyreData runs the dialog modally and destroys it on return.
 */
#include "warehouse/DatiPneumatici.h"

#include "archive/Text.h"
#include "forms/CardWindow.h"
#include "widgets/FieldBox.h"
#include "widgets/Look.h"
#include "widgets/WindowFlags.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>
#include <string_view>

namespace {

// Window field, card control, caption, picture beside it (none for make and model).
struct TyreField {
    // Object name of the window control. Dropping its first three characters also gives the
    // picture name, so "txtConsumo" yields "imgConsumo".
    const char* name;
    // Name that the card's fieldText and setFieldText use to read and write the value.
    std::string_view cardName;
    const char* caption;
    const char* icon;
};
// Order matters: the first two entries span the width of the grid, and apply pairs m_fields with
// these entries by index.
constexpr std::array<TyreField, 6> kFields{{
    {"txtMarca", "txtMarca", "Marca:", nullptr},
    {"txtModello", "txtModello", "Modello:", nullptr},
    {"txtConsumo", "memConsumo", "Consumo:", "consumo"},
    {"txtAderenza", "memAderenza", "Aderenza:", "aderenza"},
    {"txtRumore", "memRumore", "Rumorosità:", "rumore"},
    {"txtOnde", "memOnde", "Onde nere:", "onde"},
}};

// Same lengths as txtMarca, txtModello and the mem grade fields in the article record.
constexpr int kNameLength = 250;
constexpr int kGradeLength = 12;

QLineEdit* editOf(QWidget* w)
{
    // For an editable list the text lives in its line edit. The result is null only for a widget
    // of neither kind, which makeField never builds.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

QWidget* makeField(const TyreField& f, QWidget* parent)
{
    const std::string_view name(f.name);
    QStringList items;
    if (name == "txtConsumo" || name == "txtAderenza")
        items = {"A", "B", "C", "D", "E", "F", "G"};
    else if (name == "txtOnde")
        items = {"1", "2", "3"};
    QWidget* w = nullptr;
    if (items.isEmpty()) {
        auto* e = new QLineEdit(parent);
        // A field with a picture is a grade, so txtRumore, which has no list, gets the
        // 12-character limit.
        e->setMaxLength(f.icon ? kGradeLength : kNameLength);
        w = e;
    } else {
        // Offers the classes, takes any text.
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        // Typed text does not add items to the list.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(items);
        c->lineEdit()->setMaxLength(kGradeLength);
        w = c;
    }
    w->setObjectName(QLatin1String(f.name));
    w->setFont(look::verdana(10, true));
    return w;
}

} // namespace

void openTyreData(CardWindow& card)
{
    TfrmDatiPneumatici window(card);
    window.exec();
}

TfrmDatiPneumatici::TfrmDatiPneumatici(CardWindow& card)
    : QDialog(&card, fixedWindowFlags(Qt::Dialog)), m_card(card)
{
    setObjectName(QStringLiteral("frmDatiPneumatici"));
    setWindowTitle(QStringLiteral(" Dati pneumatici"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 14, 14, 14);
    outer->setSpacing(10);
    auto* box = new look::FilledBox(QColor(0xF4, 0xF6, 0xF8), this, 8);
    outer->addWidget(box);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(16, 12, 16, 12);

    auto* top = new QHBoxLayout;
    top->addWidget(look::picture(QStringLiteral("imgPneumatico"),
                                 QStringLiteral(":/pictures/pneumatico.svg"), QSize(96, 96), box));
    auto* instruction =
        new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul "
                                  "pulsante Salva per salvare le modifiche."),
                   box);
    instruction->setObjectName(QStringLiteral("lblIstruzioni"));
    instruction->setWordWrap(true);
    instruction->setFont(look::verdana(9, true));
    instruction->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    top->addWidget(instruction, 1);
    v->addLayout(top);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    for (const TyreField& f : kFields) {
        QWidget* field = makeField(f, box);
        QWidget* picture = nullptr;
        if (f.icon)
            picture = look::picture(QStringLiteral("img") + QLatin1String(f.name + 3),
                                    QStringLiteral(":/icons/%1.svg").arg(QLatin1String(f.icon)),
                                    QSize(28, 28), box);
        QLabel* unit = nullptr;
        if (std::string_view(f.name) == "txtRumore") {
            unit = new QLabel(QStringLiteral("dB"), box);
            unit->setObjectName(QStringLiteral("lblDecibel"));
            unit->setFont(look::verdana(9, true));
        }
        // Index of this entry in kFields, since one widget is appended per entry.
        const int at = int(m_fields.size());
        auto* fieldBox = new FieldBox(QString::fromUtf8(f.caption), field, box, unit, picture);
        // Make and model take the whole width, the grades two by two under them.
        if (at < 2)
            grid->addWidget(fieldBox, at, 0, 1, 2);
        else
            grid->addWidget(fieldBox, 2 + (at - 2) / 2, (at - 2) % 2);
        field->installEventFilter(this);
        editOf(field)->setText(m_card.fieldText(f.cardName));
        m_fields.append(field);
    }
    v->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* cancel = look::dialogButton("btnAnnulla", QStringLiteral("Annulla"), this);
    auto* applyButton = look::dialogButton("btnApplica", QStringLiteral("Applica e chiudi"), this);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(applyButton);
    outer->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, &TfrmDatiPneumatici::apply);
    // The width is at least 520 and the height is what the layout needs; the size is then fixed.
    setFixedSize(sizeHint().expandedTo(QSize(520, 0)));
}

void TfrmDatiPneumatici::apply()
{
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_card.setFieldText(kFields[size_t(i)].cardName, trimControls(editOf(m_fields[i])->text()));
    accept();
}

bool TfrmDatiPneumatici::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto at = m_fields.indexOf(static_cast<QWidget*>(watched));
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && at >= 0) {
            // Wraps round: Enter in Onde nere goes back to Marca. Returning true keeps the key
            // from reaching the field.
            m_fields[(at + 1) % m_fields.size()]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDatiPneumatici::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows that come from the window system keep the dialog's place and state; only a show made
    // by the program resets them.
    if (event->spontaneous())
        return;
    // No class chosen from the lists: the texts stay as the card holds them.
    for (QWidget* w : std::as_const(m_fields))
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Clearing the index also empties the edit text, so the text is kept first and put
            // back afterwards.
            const QString text = combo->currentText();
            combo->setCurrentIndex(-1);
            combo->setEditText(text);
        }
    QRect frame = frameGeometry();
    // Centred on the card's frame, not on its client area.
    frame.moveCenter(m_card.frameGeometry().center());
    move(frame.topLeft());
    m_fields.first()->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiPneumatici::paintEvent(QPaintEvent*)
{
    // The whole background is a gradient; nothing else is painted here.
    look::paintGradient(this, rect());
}
