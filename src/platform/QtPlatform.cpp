/*
 * Qt implementations of the platform interfaces: message boxes built from a table that gives each
 * kind its icon and buttons, with Italian button texts; desktop opening; the system clock; an
 * open-file dialog; sound; the Qt translation; and the program folder.
 */
#include "platform/QtPlatform.h"

#include "platform/ShellCommand.h"

#include <QAbstractButton>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QTranslator>

#include <algorithm>
#include <iterator>

namespace {

// makeMessageBox uses the first row whose kind matches, so each kind it is called with needs a row
// here.
struct BoxLook {
    MessageBoxKind kind;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Information, warning and error boxes show OK and Annulla, and their answer is ignored.
const BoxLook kBoxLooks[] = {
    {MessageBoxKind::Information, QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel},
    {MessageBoxKind::Warning, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel},
    {MessageBoxKind::Error, QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel},
    {MessageBoxKind::Plain, QMessageBox::NoIcon, QMessageBox::Ok},
    {MessageBoxKind::Confirmation, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
    {MessageBoxKind::Question, QMessageBox::Question,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
};

// Replaces the standard labels; a button that a box does not have is skipped, because button()
// gives null for it.
const struct {
    QMessageBox::StandardButton button;
    const char* text;
} kButtonTexts[] = {
    {QMessageBox::Ok, "OK"},
    {QMessageBox::Cancel, "Annulla"},
    {QMessageBox::Yes, "Sì"},
    {QMessageBox::No, "No"},
};

// The box lives only until exec returns; the result is the StandardButton pressed.
int execBox(MessageBoxKind kind, QWidget* owner, const QString& text)
{
    return makeMessageBox(kind, owner, text)->exec();
}

} // namespace

QTranslator* installQtTranslation()
{
    // Parented to the application; on failure the unique_ptr deletes it and null is returned.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_it"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator.release(); // owned by the application
}

std::unique_ptr<QMessageBox> makeMessageBox(MessageBoxKind kind, QWidget* owner,
                                            const QString& text)
{
    const BoxLook& look =
        *std::find_if(std::begin(kBoxLooks), std::end(kBoxLooks),
                      [kind](const BoxLook& candidate) { return candidate.kind == kind; });
    // The application name serves as the title of every box.
    auto box = std::make_unique<QMessageBox>(look.icon, QCoreApplication::applicationName(), text,
                                             look.buttons, owner);
    for (const auto& b : kButtonTexts)
        if (QAbstractButton* button = box->button(b.button))
            button->setText(QString::fromUtf8(b.text));
    return box;
}

void QtMessages::information(QWidget* owner, const QString& text)
{
    execBox(MessageBoxKind::Information, owner, text);
}

void QtMessages::warning(QWidget* owner, const QString& text)
{
    execBox(MessageBoxKind::Warning, owner, text);
}

void QtMessages::error(QWidget* owner, const QString& text)
{
    execBox(MessageBoxKind::Error, owner, text);
}

void QtMessages::plain(QWidget* owner, const QString& text)
{
    execBox(MessageBoxKind::Plain, owner, text);
}

bool QtMessages::confirm(QWidget* owner, const QString& text)
{
    // Any result other than No counts as agreement.
    return execBox(MessageBoxKind::Confirmation, owner, text) != QMessageBox::No;
}

Messages::Answer QtMessages::ask(QWidget* owner, const QString& text)
{
    // Any result other than Yes or No becomes Cancel.
    switch (execBox(MessageBoxKind::Question, owner, text)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool QtShell::open(const QString& command)
{
    const QUrl target = shellTarget(command);
    // A command that shellTarget cannot turn into a valid URL fails without ever reaching the
    // desktop.
    return target.isValid() && QDesktopServices::openUrl(target);
}

QDate SystemClock::today() const
{
    return QDate::currentDate();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

QString QtFileDialogs::openFile(QWidget* owner, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(owner, title, QString(), filter);
}

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

void QtSound::play(const QString& path)
{
    // The player and its output are created on the first call and then reused; each call replaces
    // the source and starts playing.
    if (!m_player) {
        m_player = std::make_unique<QMediaPlayer>();
        m_output = std::make_unique<QAudioOutput>();
        m_player->setAudioOutput(m_output.get());
    }
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

QString programFolder()
{
    // The separator is added once, only when missing, as Context::folder needs for path() to
    // append a file name.
    QString dir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!dir.endsWith(QDir::separator()))
        dir += QDir::separator();
    return dir;
}
