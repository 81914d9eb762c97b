/*
 * Holds the program's shared look: fonts, the blue-to-white gradient, filled boxes, a centred
 * fixed-size panel, and preset buttons and labels. Menu and dialog buttons keep the keyboard focus
 * and get an EnterClicks filter, so Return or Enter clicks them. Command and picture buttons take
 * no focus. Icons are loaded from ":/icons/<name>.svg" resources.
 */
#include "widgets/Look.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

namespace look {

QFont verdana(int points, bool bold)
{
    QFont f(QStringLiteral("Verdana"), points, bold ? QFont::Bold : QFont::Normal);
    // If the font family is missing, the hint lets a sans-serif font stand in.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont tahoma(int points, bool bold)
{
    QFont f(QStringLiteral("Tahoma"), points, bold ? QFont::Bold : QFont::Normal);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void paintGradient(QWidget* widget, const QRect& rect, int radius)
{
    QPainter p(widget);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from the top edge to the bottom edge, so colours change with height only.
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, kSteelBlue);
    g.setColorAt(1, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // A radius of 0 or less draws square corners.
    if (radius > 0)
        p.drawRoundedRect(rect, radius, radius);
    else
        p.drawRect(rect);
}

GradientWidget::GradientWidget(QWidget* parent, int radius) : QWidget(parent), m_radius(radius) {}

void GradientWidget::paintEvent(QPaintEvent*)
{
    paintGradient(this, rect(), m_radius);
}

FilledBox::FilledBox(const QColor& fill, QWidget* parent, int radius)
    : QWidget(parent), m_fill(fill), m_radius(radius)
{
}

void FilledBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The border is a shade darker than the fill, and the half-pixel inset keeps the 1-pixel pen
    // inside the widget so the edge stays sharp.
    p.setPen(QPen(m_fill.darker(115), 1));
    p.setBrush(m_fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
}

GradientWidget* centredPanel(QWidget* window, QSize size, int radius)
{
    // The panel sits in the middle cell of a 3 x 3 grid whose outer rows and columns take all the
    // stretch, so it stays centred however large the window grows.
    auto* grid = new QGridLayout(window);
    // No margin: a maximised window on a 1366 x 768 screen keeps the whole panel in view.
    grid->setContentsMargins(0, 0, 0, 0);
    auto* panel = new GradientWidget(window, radius);
    panel->setFixedSize(size);
    grid->addWidget(panel, 1, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    // The window cannot shrink below the panel, so the panel is never cut.
    window->setMinimumSize(size);
    return panel;
}

QLabel* titleBanner(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("icoTitolo"));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(verdana(24, true));
    l->setFixedHeight(64);
    l->setStyleSheet(QStringLiteral(
        "color: white; border-radius: 10px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #5B8FBB, stop:1 #1F3F5F);"));
    return l;
}

GuideExit addGuideExitRow(QBoxLayout* layout, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    // Guida goes on the left and Esci on the right, with a stretch between them.
    GuideExit buttons{commandButton(QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                    QStringLiteral("guida"), parent),
                      commandButton(QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                                    QStringLiteral("esci"), parent)};
    row->addWidget(buttons.guida);
    row->addStretch(1);
    row->addWidget(buttons.esci);
    layout->addLayout(row);
    return buttons;
}

QPushButton* menuButton(const QString& name, const QString& text, const QString& icon, QSize size,
                        int iconSize, int points)
{
    // The button is created without a parent and gets one when it is placed in a layout or widget.
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    if (!icon.isEmpty()) {
        b->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
        b->setIconSize(QSize(iconSize, iconSize));
    }
    b->setFixedSize(size);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(verdana(points, true));
    b->setStyleSheet(
        QStringLiteral("QPushButton { color: #1F3F5F; background: white; border: 2px solid #427AA8;"
                       " border-radius: 8px; padding-left: 10px; padding-right: 10px;"
                       " outline: none; }"
                       "QPushButton:hover, QPushButton:focus { background: #FFF3E0;"
                       " border-color: #FF8C00; }"
                       "QPushButton:pressed { background: #FFE0B2; }"));
    // Menu buttons keep the default focus policy, so Tab reaches them and Enter clicks them.
    clickOnEnter(b);
    return b;
}

namespace {

class EnterClicks final : public QObject {
public:
    using QObject::QObject;

protected:
    // Only Return and the keypad Enter are consumed; every other key, Space included, reaches the
    // button as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // clickOnEnter installs this filter only on its own button, so watched is always that
        // button.
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

} // namespace

void clickOnEnter(QAbstractButton* button)
{
    // The filter is a child of the button and is destroyed with it.
    button->installEventFilter(new EnterClicks(button));
}

QToolButton* commandButton(const QString& name, const QString& caption, const QString& icon,
                           QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    b->setIconSize(QSize(22, 22));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setFixedSize(148, 32);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus); // a picture: Tab and Enter stay among the fields
    b->setFont(verdana(9, true));
    b->setStyleSheet(QStringLiteral(
        "QToolButton { color: #1F3F5F; background: #F4F7FA; border: 1px solid #C9D6E2;"
        " border-radius: 5px; padding-left: 6px; text-align: left; }"
        "QToolButton:hover { background: #DDEAF5; border-color: #427AA8; }"
        "QToolButton:pressed { background: #C4DAEC; }"));
    return b;
}

QToolButton* pictureButton(const QString& name, const QString& icon, int size, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    // The icon is 6 pixels smaller than the button, for example 22 inside 28, which leaves 3
    // pixels on each side.
    b->setIconSize(QSize(size - 6, size - 6));
    b->setFixedSize(size, size);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* picture(const QString& name, const QString& resource, QSize size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size);
    // The resource is rendered at exactly the label's fixed size.
    label->setPixmap(QIcon(resource).pixmap(size));
    return label;
}

QLabel* fieldCaption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(verdana(8));
    l->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    return l;
}

QPushButton* dialogButton(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(verdana(9, true));
    b->setMinimumSize(110, 30);
    // Without auto-default, Enter in a dialog does not go to a default button; it clicks only the
    // focused button, through clickOnEnter.
    b->setAutoDefault(false);
    clickOnEnter(b);
    return b;
}

void giveKey(QAbstractButton* button, const QKeySequence& key, const QString& hint)
{
    button->setShortcut(key);
    // An empty hint falls back to the button's text, so a button "Stampa" with its key shows that
    // key in brackets after "Stampa", written in the platform's native form.
    button->setToolTip((hint.isEmpty() ? button->text() : hint) + QStringLiteral(" (") +
                       key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

} // namespace look
