/*
 * Gathers the program's shared look: two font factories, a painter for a vertical gradient from
 * kSteelBlue at the top to white at the bottom, used by GradientWidget, and a rounded box filled
 * with one color and edged in a darker shade of it. Factories make command buttons, icon-only
 * buttons and field captions with fixed sizes, icons from the resources and style sheets. Every
 * widget made is given the parent passed in, which owns it.
 */
#include "archive/Look.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace look {

QFont verdana(int points, bool bold)
{
    QFont f(QStringLiteral("Verdana"), points, bold ? QFont::Bold : QFont::Normal);
    // If the named font is missing, the hint lets Qt fall back to another sans-serif.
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
    // The gradient runs from the top to the bottom of the given rect, not of the whole widget.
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
    // darker(115) divides the fill's brightness by 1.15 for the border.
    p.setPen(QPen(m_fill.darker(115), 1));
    p.setBrush(m_fill);
    // The half-pixel inset keeps the 1-pixel pen inside the widget, so no edge of the border is
    // clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
}

QToolButton* commandButton(const QString& name, const QString& caption, const QString& icon,
                           QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    // The icon name picks a resource: "save" loads ":/icons/save.svg".
    b->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    b->setIconSize(QSize(22, 22));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A fixed 148 by 32, so a caption must fit beside the 22-pixel icon.
    b->setFixedSize(148, 32);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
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
    // The icon is 6 pixels smaller than the button: size 28 gives a 22-pixel icon.
    b->setIconSize(QSize(size - 6, size - 6));
    b->setFixedSize(size, size);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* fieldCaption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(verdana(8));
    l->setStyleSheet(QStringLiteral("color: #1F3F5F;"));
    return l;
}

} // namespace look
