#include "app/QtHelp.h"

#include "app/Guida.h"

void QtHelp::show(QWidget* owner, const QString& topicTitle)
{
    if (!m_context)
        return;
    TfrmGuida window(*m_context, owner);
    window.setTopic(topicTitle);
    window.exec();
}
