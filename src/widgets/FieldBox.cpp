/*
 * Builds a field box: a caption above a row of an optional leading widget, the field inside a
 * holder widget, and an optional trailing widget. A HighlightFrame child of the holder watches the
 * field's focus events and shows or hides itself. FieldBox watches the holder's resizes so the
 * frame always covers the whole holder and stays beneath the field. The holder's 4-pixel margins
 * are what leave the frame visible around the field.
 */
#include "widgets/FieldBox.h"

#include "widgets/Look.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

HighlightFrame::HighlightFrame(QWidget* parent) : QWidget(parent)
{
    // Clicks on the frame's visible border reach what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

bool isPopupFocus(const QEvent* focusOut)
{
    // Either test is enough: the event's reason, or a popup already open at that moment.
    return static_cast<const QFocusEvent*>(focusOut)->reason() == Qt::PopupFocusReason ||
           QApplication::activePopupWidget();
}

void HighlightFrame::follow(QWidget* field)
{
    field->installEventFilter(this);
}

bool HighlightFrame::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        show();
    // A combo's own list takes the focus while it is open: the field keeps its frame.
    else if (event->type() == QEvent::FocusOut && !isPopupFocus(event))
        hide();
    // Returning false lets the field still receive its own focus events.
    return false;
}

void HighlightFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset keeps the 2-pixel pen inside the widget, so its outer half is not clipped.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient border(r.topLeft(), r.bottomRight());
    border.setColorAt(0, look::kYellow);
    border.setColorAt(1, Qt::white);
    p.setPen(QPen(QBrush(border), 2));
    p.setBrush(look::kYellow);
    p.drawRoundedRect(r, 3, 3);
}

QString highlightName(const QString& fieldName)
{
    QString name = fieldName;
    // A name without the prefix only gains one: "Codice" becomes "effCodice".
    if (name.startsWith(QLatin1String("txt")))
        name.replace(0, 3, QStringLiteral("eff"));
    else
        name.prepend(QStringLiteral("eff"));
    return name;
}

FieldBox::FieldBox(const QString& caption, QWidget* field, QWidget* parent, QWidget* trailing,
                   QWidget* leading)
    : QWidget(parent), m_field(field)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!caption.isEmpty()) {
        auto* label = look::fieldCaption(caption, this);
        // Over the field itself, past a picture on its left.
        label->setContentsMargins(4 + (leading ? leading->sizeHint().width() + 2 : 0), 0, 0, 0);
        column->addWidget(label);
    }
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    if (leading)
        row->addWidget(leading);
    m_holder = new QWidget(this);
    m_frame = new HighlightFrame(m_holder);
    m_frame->setObjectName(highlightName(field->objectName()));
    auto* inner = new QHBoxLayout(m_holder);
    inner->setContentsMargins(4, 4, 4, 4);
    field->setParent(m_holder);
    inner->addWidget(field);
    row->addWidget(m_holder, 1);
    if (trailing)
        row->addWidget(trailing);
    column->addLayout(row);
    m_frame->follow(field);
    // An editable combo's focus goes to its line edit, so the frame follows that line edit as
    // well.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        m_frame->follow(combo->lineEdit());
    m_holder->installEventFilter(this);
}

bool FieldBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_holder && event->type() == QEvent::Resize) {
        // The frame is resized to the holder's rectangle and lowered below the field among the
        // holder's children.
        m_frame->setGeometry(m_holder->rect());
        m_frame->lower();
    }
    return false;
}
