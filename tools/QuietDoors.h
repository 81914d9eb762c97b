#pragma once

// Doors that do nothing, so the manual can build the program's real windows to take their
// pictures: no message is shown, nothing is opened, printed or played, the date is fixed and
// the program folder is an empty temporary folder.

#include "platform/Context.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QTemporaryDir>

namespace manual {

class QuietMessages final : public Messages {
public:
    void information(QWidget*, const QString&) override {}
    void warning(QWidget*, const QString&) override {}
    void error(QWidget*, const QString&) override {}
    void plain(QWidget*, const QString&) override {}
    bool confirm(QWidget*, const QString&) override { return false; }
    Answer ask(QWidget*, const QString&) override { return Answer::Cancel; }
};

class QuietShell final : public Shell {
public:
    bool open(const QString&) override { return true; }
};

class FixedClock final : public Clock {
public:
    QDate today() const override { return now().date(); }
    QDateTime now() const override { return {QDate(2025, 3, 14), QTime(9, 30)}; }
};

class QuietFileDialogs final : public FileDialogs {
public:
    QString openFile(QWidget*, const QString&, const QString&) override { return {}; }
};

class QuietSound final : public Sound {
public:
    void play(const QString&) override {}
};

class QuietHelp final : public Help {
public:
    void show(QWidget*, HelpTopicId) override {}
};

class QuietPrinter final : public Printer {
public:
    void print(QWidget*, const ReportDocument&) override {}
    void preview(QWidget*, const ReportDocument&) override {}
};

class QuietContext {
public:
    QuietMessages messages;
    QuietShell shell;
    FixedClock clock;
    QuietFileDialogs files;
    QuietSound sound;
    QuietHelp help;
    WindowRegistry windows;
    QuietPrinter printer;
    QTemporaryDir dir;
    Context context{messages, shell,   clock,
                    files,    sound,   help,
                    windows,  printer, QDir::toNativeSeparators(dir.path()) + QDir::separator()};
};

} // namespace manual
