/*
 * Opens the help window modally at the topic's title, and does nothing until a context has been
 * set.
 */
#include "app/QtHelp.h"

#include "app/Guida.h"
#include "app/HelpTopics.h"

void QtHelp::show(QWidget* owner, HelpTopicId topic)
{
    if (!m_context)
        return;
    TfrmGuida window(*m_context, owner);
    window.setTopic(helpTopic(topic).title);
    window.exec();
}
