/*
 * A fixed-size check dialog whose layout is computed from the field's maximum length. The
 * constructor places a logo, wrapped instructions, the field inside a highlight frame and two
 * buttons. The eventFilter turns Enter in the field into a move to the Controlla button, and
 * clicking that button calls the subclass's check().
 */
#include "validators/CheckWindow.h"

#include "platform/Context.h"
#include "widgets/Centre.h"
#include "widgets/KeyRules.h"
#include "widgets/WindowFlags.h"

#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace validators {

namespace {

constexpr int kMargin = 12;
constexpr int kLogoBox = 72;
constexpr int kFrameGrow = 4;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 30;

// Without the icon file the label stays a white 72-pixel box with no picture.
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
    : QDialog(owner, fixedWindowFlags(Qt::Dialog)), imgLogo(makeLogo(this, look.icon)),
      lblIstruzioni(new QLabel(look.instruction, this)),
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
    // Typing and pasting stop at the field's length. QLineEdit's own maximum would also cut a
    // longer value handed in by a card, which must reach the check whole to get its warning.
    FieldRule rule;
    rule.onKeyRelease = look.tidyOnRelease ? FieldRule::TrimUpper : FieldRule::None;
    rule.keys = look.digitsOnly ? FieldRule::Digits : FieldRule::AllKeys;
    rule.dropSpaces = look.groupedNumber;
    rule.validatedLength = look.maxLength;
    applyFieldRule(m_field, rule);
    m_field->installEventFilter(this); // after the rule, so Enter reaches this window first

    m_frame->setObjectName(highlightName(look.fieldName));
    m_frame->follow(m_field);

    // Geometry: the field is wide enough for its longest text, the rest follows from it.
    const QFontMetrics fm(fixed);
    // The field fits maxLength wide 'W' characters plus 16 pixels of padding.
    const int fieldWidth = fm.horizontalAdvance(QString(look.maxLength, u'W')) + 16;
    const int fieldHeight = fm.height() + 12;
    // textLeft is 12 + 72 + 16 = 100, and the window is at least 560 wide. With a narrow field,
    // that leaves text 448 wide and puts Chiudi at x 448 and Controlla at x 340.
    const int textLeft = kMargin + kLogoBox + 16;
    const int width = std::max(textLeft + fieldWidth + kFrameGrow + kMargin, 560);
    const int textWidth = width - textLeft - kMargin;

    imgLogo->setGeometry(kMargin, kMargin, kLogoBox, kLogoBox);
    const QFontMetrics lm(lblIstruzioni->font());
    const int textHeight =
        lm.boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, look.instruction).height();
    lblIstruzioni->setGeometry(textLeft, kMargin, textWidth, textHeight + 4);

    // The field sits below the instructions, or low enough to end near the bottom of the logo when
    // the text is short.
    const int fieldTop = kMargin + std::max(textHeight + 4, kLogoBox - fieldHeight - 8) + 12;
    m_field->setGeometry(textLeft + kFrameGrow, fieldTop, fieldWidth, fieldHeight);
    m_frame->setGeometry(
        m_field->geometry().adjusted(-kFrameGrow, -kFrameGrow, kFrameGrow, kFrameGrow));
    // Lowering the frame keeps it behind the field, so only its 4-pixel border shows.
    m_frame->lower();

    // The buttons go 14 pixels below whichever ends lower, the framed field or the logo.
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
    centreOnScreen(this);
    // Centring in showEvent uses the final fixed size, and focus goes to the field each time the
    // window opens.
    m_field->setFocus();
}

bool CheckWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnControlla->setFocus(); // only moves there; a second Enter presses it
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace validators
