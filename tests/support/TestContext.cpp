/*
 * Builds the test context from the recording doubles and a temporary folder. It also gives
 * QCOMPARE a printable form of a recorded message, reads and writes files in that folder, and
 * types text into widgets key by key.
 */
#include "TestContext.h"

#include <QDir>
#include <QFile>
#include <QTest>

// context is declared after every double and after dir, so all of them exist before it is built.
// Its program folder always ends in a separator.
TestContext::TestContext()
    : context{messages, shell,   clock,
              files,    sound,   help,
              windows,  printer, QDir::toNativeSeparators(dir.path()) + QDir::separator()}
{
}

char* toString(const RecordedMessage& message)
{
    // Indexed by RecordedMessage::Kind, so the order must follow the enum.
    static const char* const kinds[] = {"none",  "information",  "warning", "error",
                                        "plain", "confirmation", "question"};
    // CR and LF are escaped so that a multi-line message prints on one line in a failed
    // comparison.
    const QByteArray text = QByteArray(kinds[message.kind]) + ": \"" +
                            message.text.toUtf8().replace("\r", "\\r").replace("\n", "\\n") + '"';
    // QTest deletes the returned string, so it must come from qstrdup.
    return qstrdup(text.constData());
}

QByteArray TestContext::readFile(const QString& name) const
{
    QFile f(path(name));
    // A missing or unreadable file gives an empty array, not a failure.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TestContext::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    // If the file cannot be opened, nothing is written and nothing is reported.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // Printable ASCII goes through keyClick. Anything else, such as 'à', is sent as a key
        // event that carries the character as text under Key_unknown.
        if (c.unicode() < 128 && c.isPrint())
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
