/*
 * A clickable text label that turns orange while the left button is held on it and emits clicked
 * when the button is released inside the pressed widget. Pictures added with addPicture are
 * watched by an event filter that sends their presses and releases through the same press and
 * release steps, so they act as part of the link.
 */
#include "widgets/LinkLabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setColour(normalColour);
}

void LinkLabel::addPicture(QWidget* picture)
{
    picture->setCursor(Qt::PointingHandCursor);
    picture->installEventFilter(this);
}

void LinkLabel::setColour(QRgb colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(colour));
    setPalette(p);
}

bool LinkLabel::press(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    setColour(pressedColour);
    return true;
}

bool LinkLabel::release(QWidget* widget, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    setColour(normalColour);
    // The position is in the pressed widget's coordinates, so a release dragged off it restores
    // the colour without a click.
    if (widget->rect().contains(event->position().toPoint()))
        emit clicked();
    return true;
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Other buttons keep QLabel's handling.
    if (!press(event))
        QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!release(this, event))
        QLabel::mouseReleaseEvent(event);
}

bool LinkLabel::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // A left press on a picture is consumed, and other buttons pass on to the picture.
    if (widget && event->type() == QEvent::MouseButtonPress)
        return press(static_cast<QMouseEvent*>(event));
    if (widget && event->type() == QEvent::MouseButtonRelease)
        return release(widget, static_cast<QMouseEvent*>(event));
    return QLabel::eventFilter(watched, event);
}
