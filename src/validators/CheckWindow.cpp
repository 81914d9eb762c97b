#include "validators/CheckWindow.h"

#include "archive/Cp1252.h"
#include "platform/Context.h"
#include "validators/CheckText.h"

#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include <algorithm>

namespace validators {

namespace {

constexpr int kMargin = 12;
constexpr int kLogoBox = 72;
constexpr int kFrameGrow = 4;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 30;

// Typing and pasting stop at the field's length. QLineEdit's own maximum would also cut a
// longer value handed in by a card, which must reach the check whole to get its warning.
class LengthValidator final : public QValidator {
public:
    LengthValidator(int maxLength, QObject* parent) : QValidator(parent), m_max(maxLength) {}
    State validate(QString& input, int&) const override
    {
        return input.size() > m_max ? Invalid : Acceptable;
    }

private:
    int m_max;
};

QLabel* makeLogo(QWidget* parent, const QString& icon)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("imgLogo"));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    if (QFile::exists(icon)) // the picture may not be drawn yet
        l->setPixmap(QIcon(icon).pixmap(56, 56));
    return l;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(QFont(QStringLiteral("Verdana"), 9));
    return b;
}

} // namespace

CheckWindow::CheckWindow(Context& ctx, QWidget* owner, const CheckWindowLook& look)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      imgLogo(makeLogo(this, look.icon)), lblIstruzioni(new QLabel(look.instruction, this)),
      btnControlla(makeButton(this, "btnControlla", QStringLiteral("Controlla"))),
      btnChiudi(makeButton(this, "btnChiudi", QStringLiteral("Chiudi"))), m_ctx(ctx), m_look(look),
      m_frame(new HighlightFrame(this)), m_field(new QLineEdit(this))
{
    setWindowTitle(look.caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEC, 0xEF, 0xEF));
    setPalette(pal);

    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setFont(QFont(QStringLiteral("Verdana"), 10));
    lblIstruzioni->setWordWrap(true);

    m_field->setObjectName(look.fieldName);
    QFont fixed(QStringLiteral("Courier New"), 12, QFont::Bold);
    fixed.setStyleHint(QFont::TypeWriter);
    m_field->setFont(fixed);
    m_field->setValidator(new LengthValidator(look.maxLength, m_field));
    m_field->installEventFilter(this);

    QString frameName = look.fieldName;
    frameName.replace(0, 3, QStringLiteral("eff"));
    m_frame->setObjectName(frameName);
    m_frame->hide();

    // Geometry: the field is wide enough for its longest text, the rest follows from it.
    const QFontMetrics fm(fixed);
    const int fieldWidth = fm.horizontalAdvance(QString(look.maxLength, u'W')) + 16;
    const int fieldHeight = fm.height() + 12;
    const int textLeft = kMargin + kLogoBox + 16;
    const int width = std::max(textLeft + fieldWidth + kFrameGrow + kMargin, 560);
    const int textWidth = width - textLeft - kMargin;

    imgLogo->setGeometry(kMargin, kMargin, kLogoBox, kLogoBox);
    const QFontMetrics lm(lblIstruzioni->font());
    const int textHeight =
        lm.boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, look.instruction).height();
    lblIstruzioni->setGeometry(textLeft, kMargin, textWidth, textHeight + 4);

    const int fieldTop = kMargin + std::max(textHeight + 4, kLogoBox - fieldHeight - 8) + 12;
    m_field->setGeometry(textLeft + kFrameGrow, fieldTop, fieldWidth, fieldHeight);
    m_frame->setGeometry(
        m_field->geometry().adjusted(-kFrameGrow, -kFrameGrow, kFrameGrow, kFrameGrow));
    m_frame->lower();

    const int buttonTop = std::max(fieldTop + fieldHeight + kFrameGrow, kMargin + kLogoBox) + 14;
    btnChiudi->setGeometry(width - kMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    btnControlla->setGeometry(width - kMargin - 2 * kButtonWidth - 8, buttonTop, kButtonWidth,
                              kButtonHeight);
    setFixedSize(width, buttonTop + kButtonHeight + kMargin);

    setTabOrder(m_field, btnControlla);
    setTabOrder(btnControlla, btnChiudi);

    connect(btnControlla, &QPushButton::clicked, this, [this] { check(); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
}

void CheckWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    m_field->setFocus();
}

bool CheckWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field) {
        switch (event->type()) {
        case QEvent::FocusIn:
            m_frame->show();
            break;
        case QEvent::FocusOut:
            m_frame->hide();
            break;
        case QEvent::KeyPress:
            return filterKeyPress(static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            if (m_look.tidyOnRelease)
                normaliseText();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// True swallows the key.
bool CheckWindow::filterKeyPress(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        btnControlla->setFocus(); // only moves there; a second Enter presses it
        return true;
    }
    const QString typed = key->text();
    const bool printable = typed.size() == 1 && typed[0].isPrint();
    if (m_look.digitsOnly) {
        const bool editing = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                             key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
        const bool digit = typed.size() == 1 && checktext::isDigit(typed[0]);
        if (!editing && !digit)
            return true;
    }
    if (printable && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const qsizetype after = m_field->text().size() - m_field->selectedText().size() + 1;
        if (after > m_look.maxLength)
            return true;
    }
    return false;
}

void CheckWindow::normaliseText()
{
    const QString text = m_field->text();
    const QString tidy = asciiUpper(trimControls(text));
    if (tidy == text)
        return;
    qsizetype lead = 0;
    while (lead < text.size() && text[lead].unicode() <= 32)
        ++lead;
    const int cursor =
        static_cast<int>(std::clamp<qsizetype>(m_field->cursorPosition() - lead, 0, tidy.size()));
    m_field->setText(tidy);
    m_field->setCursorPosition(cursor);
}

} // namespace validators
