#pragma once

#include "platform/Context.h"

#include <QList>
#include <QString>

// A topic of the help window: a title ending with a full stop and paragraphs separated by
// CR LF CR LF.
struct HelpTopic {
    QString title;
    QString text;
};

// The fifteen topics, in the order of the manual.
const QList<HelpTopic>& helpTopics();
const HelpTopic& helpTopic(HelpTopicId id);
// nullptr when no topic has that title.
const HelpTopic* findHelpTopic(const QString& title);
