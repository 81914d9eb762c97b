#pragma once

#include "app/HelpTopics.h"
#include "platform/Context.h"
#include "platform/WindowRegistry.h"
#include "report/ReportDocument.h"

#include <QList>
#include <QMetaType>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>

// Test doubles of the platform doors: messages and shell commands are recorded, confirmations
// answered from a script, the date fixed, the program folder a fresh temporary folder.
struct RecordedMessage {
    // None is what an empty log answers, so it never passes for a message that was shown.
    enum Kind { None, Information, Warning, Error, Plain, Confirmation, Question };
    Kind kind = None;
    QString text;
    bool operator==(const RecordedMessage&) const = default;
};
// What QCOMPARE prints of a message, and so of a whole log.
char* toString(const RecordedMessage& message);
using MessageLog = QList<RecordedMessage>;

class RecordingMessages final : public Messages {
public:
    void information(QWidget*, const QString& text) override
    {
        add(RecordedMessage::Information, text);
    }
    void warning(QWidget*, const QString& text) override { add(RecordedMessage::Warning, text); }
    void error(QWidget*, const QString& text) override { add(RecordedMessage::Error, text); }
    void plain(QWidget*, const QString& text) override { add(RecordedMessage::Plain, text); }
    bool confirm(QWidget*, const QString& text) override
    {
        add(RecordedMessage::Confirmation, text);
        return answers.isEmpty() ? true : answers.dequeue();
    }
    Answer ask(QWidget*, const QString& text) override
    {
        add(RecordedMessage::Question, text);
        return choices.isEmpty() ? Answer::No : choices.dequeue();
    }

    MessageLog shown;
    QQueue<bool> answers;   // answers to the next confirmations; Yes when empty
    QQueue<Answer> choices; // answers to the next questions; No when empty

    RecordedMessage last() const { return shown.isEmpty() ? RecordedMessage{} : shown.last(); }
    QString lastText() const { return last().text; }
    // The messages shown so far, which are forgotten: compare them as a whole, so that a
    // message too many fails as well as a wrong one.
    MessageLog take() { return std::exchange(shown, {}); }

private:
    void add(RecordedMessage::Kind kind, const QString& text) { shown.append({kind, text}); }
};

class RecordingShell final : public Shell {
public:
    bool open(const QString& command) override
    {
        commands.append(command);
        return accepts;
    }
    QStringList commands;
    bool accepts = true; // what the desktop answers
};

class FixedClock final : public Clock {
public:
    QDate today() const override { return current.date(); }
    QDateTime now() const override { return current; }
    QDateTime current{QDate(2026, 12, 12), QTime(10, 30, 0)};
};

class ScriptedFileDialogs final : public FileDialogs {
public:
    QString openFile(QWidget*, const QString& title, const QString& filter) override
    {
        titles.append(title);
        filters.append(filter);
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
    QQueue<QString> answers; // the next paths chosen; a cancel when empty
    QStringList titles;
    QStringList filters;
};

class RecordingSound final : public Sound {
public:
    void play(const QString& path) override { played.append(path); }
    QStringList played;
};

class RecordingHelp final : public Help {
public:
    void show(QWidget*, HelpTopicId topic) override { topics.append(helpTopic(topic).title); }
    QStringList topics;
};

// Keeps a copy of every report that would have been printed or previewed.
class RecordingPrinter final : public Printer {
public:
    struct Job {
        enum Kind { Print, Preview };
        Kind kind;
        ReportDocument report;
    };
    void print(QWidget*, const ReportDocument& report) override
    {
        jobs.append({Job::Print, report});
    }
    void preview(QWidget*, const ReportDocument& report) override
    {
        jobs.append({Job::Preview, report});
    }
    QList<Job> jobs;
};

class TestContext {
public:
    TestContext();

    RecordingMessages messages;
    RecordingShell shell;
    FixedClock clock;
    ScriptedFileDialogs files;
    RecordingSound sound;
    RecordingHelp help;
    WindowRegistry windows;
    RecordingPrinter printer;
    QTemporaryDir dir;
    Context context;

    QString path(const QString& name) const { return context.path(name); }
    QByteArray readFile(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;
};

Q_DECLARE_METATYPE(RecordedMessage::Kind)
Q_DECLARE_METATYPE(RecordedMessage)
Q_DECLARE_METATYPE(Messages::Answer)

// Types text into a widget key by key; characters beyond ASCII go as text events, since
// QTest::keyClicks cannot send them.
void typeText(QWidget* widget, const QString& text);
