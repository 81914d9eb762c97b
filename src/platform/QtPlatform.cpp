#include "platform/QtPlatform.h"

#include "platform/ShellCommand.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMediaPlayer>
#include <QMessageBox>

namespace {

void showBox(QWidget* owner, QMessageBox::Icon icon, const QString& text,
             QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, buttons, owner);
    box.exec();
}

} // namespace

void QtMessages::information(QWidget* owner, const QString& text)
{
    showBox(owner, QMessageBox::Information, text, QMessageBox::Ok | QMessageBox::Cancel);
}

void QtMessages::warning(QWidget* owner, const QString& text)
{
    showBox(owner, QMessageBox::Warning, text, QMessageBox::Ok | QMessageBox::Cancel);
}

void QtMessages::error(QWidget* owner, const QString& text)
{
    showBox(owner, QMessageBox::Critical, text, QMessageBox::Ok | QMessageBox::Cancel);
}

void QtMessages::plain(QWidget* owner, const QString& text)
{
    showBox(owner, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

bool QtMessages::confirm(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, owner);
    return box.exec() != QMessageBox::No;
}

Messages::Answer QtMessages::ask(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void QtShell::open(const QString& command)
{
    const QUrl target = shellTarget(command);
    if (target.isValid())
        QDesktopServices::openUrl(target);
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
    QString dir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!dir.endsWith(QDir::separator()))
        dir += QDir::separator();
    return dir;
}
