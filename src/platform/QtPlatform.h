#pragma once

#include "platform/Context.h"

#include <memory>

class QMediaPlayer;
class QAudioOutput;
class QMessageBox;
class QTranslator;

// Loads Qt's Italian texts into the application: the standard buttons, the fields' context
// menu, the print dialog and the preview. Null when the translation is not installed.
QTranslator* installQtTranslation();

// The boxes QtMessages shows: the kinds of MessageKind and the confirmation.
enum class MessageBoxKind { Information, Warning, Error, Plain, Confirmation, Question };

// A message box of a kind, titled with the program's name, with the program's own Italian
// button texts, so they stay Italian also where Qt's translation is missing. Not shown yet.
std::unique_ptr<QMessageBox> makeMessageBox(MessageBoxKind kind, QWidget* owner,
                                            const QString& text);

// The real doors: Qt message boxes, the desktop, the system clock, file dialogs, sound.
class QtMessages final : public Messages {
public:
    void information(QWidget* owner, const QString& text) override;
    void warning(QWidget* owner, const QString& text) override;
    void error(QWidget* owner, const QString& text) override;
    void plain(QWidget* owner, const QString& text) override;
    bool confirm(QWidget* owner, const QString& text) override;
    Answer ask(QWidget* owner, const QString& text) override;
};

class QtShell final : public Shell {
public:
    bool open(const QString& command) override;
};

class SystemClock final : public Clock {
public:
    QDate today() const override;
    QDateTime now() const override;
};

class QtFileDialogs final : public FileDialogs {
public:
    QString openFile(QWidget* owner, const QString& title, const QString& filter) override;
};

class QtSound final : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void play(const QString& path) override;

private:
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
};

// The folder of the running executable, ending in a separator.
QString programFolder();
