/*
 * Turns a command text into a desktop URL: quotes and outer spaces are dropped, and the text is
 * matched against the known prefixes in order.
 */
#include "platform/ShellCommand.h"

#include <QDir>

QUrl shellTarget(const QString& command)
{
    QString text = command.trimmed();
    text.remove(QLatin1Char('"'));
    text = text.trimmed();
    if (text.isEmpty())
        return {};
    static const char* const schemes[] = {"http://", "https://", "mailto:", "ftp://", "file:"};
    for (const char* scheme : schemes)
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return QUrl(text, QUrl::TolerantMode);
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    // Anything without a known prefix, such as C:/docs/a.pdf, becomes a file URL once native
    // separators have turned into slashes.
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(text));
}
