/*
 * Puts a masked, length-limited line edit inside a HighlightFrame that covers the whole widget and
 * follows the edit. The 3-pixel layout margins keep a band of frame visible around the edit.
 */
#include "widgets/PasswordField.h"

#include "widgets/FieldBox.h"

#include <QHBoxLayout>
#include <QLineEdit>

PasswordField::PasswordField(const QString& editName, const QString& frameName, int maxLength,
                             QWidget* parent)
    : QWidget(parent), m_frame(new HighlightFrame(this)), m_edit(new QLineEdit(this))
{
    m_frame->setObjectName(frameName);
    m_edit->setObjectName(editName);
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setMaxLength(maxLength);
    m_frame->follow(m_edit);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_edit);
}

void PasswordField::resizeEvent(QResizeEvent* event)
{
    // The frame is outside the layout, so each resize stretches it over the whole widget and
    // lowers it behind the edit.
    m_frame->setGeometry(rect());
    m_frame->lower();
    QWidget::resizeEvent(event);
}
