#pragma once

// What may stand where the program expects a small file of its own, and must not be read: a
// FIFO (opening it waits for a writer for ever), a link to /dev/zero (it never ends), a folder,
// and a plain file one byte longer than an INI file may be.

#include "archive/IniFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QString>

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

enum class OddFile { Fifo, LinkToZero, Folder, TooLong };
Q_DECLARE_METATYPE(OddFile)

// Puts one in place of a path; the long file starts with `text`, then line feeds. A reader that
// opens the FIFO anyway meets a writer that closes at once, so it reads an empty file and the
// test fails instead of hanging.
class OddFileAt {
public:
    OddFileAt(OddFile kind, const QString& path, const QByteArray& text = {})
        : m_kind(kind), m_path(path), m_name(QFile::encodeName(path))
    {
        switch (kind) {
        case OddFile::Fifo:
            m_made = ::mkfifo(m_name.constData(), 0600) == 0;
            if (m_made)
                m_writer = std::thread([name = m_name] {
                    const int fd = ::open(name.constData(), O_WRONLY);
                    if (fd >= 0)
                        ::close(fd);
                });
            break;
        case OddFile::LinkToZero:
            m_made = QFile::link(QStringLiteral("/dev/zero"), path);
            break;
        case OddFile::Folder:
            m_made = QDir().mkdir(path);
            break;
        case OddFile::TooLong: {
            m_bytes = text.leftJustified(IniFile::maxBytes + 1, '\n');
            QFile f(path);
            m_made = f.open(QIODevice::WriteOnly) && f.write(m_bytes) == m_bytes.size();
            break;
        }
        }
    }
    ~OddFileAt()
    {
        if (!m_writer.joinable())
            return;
        // A reader of our own lets the waiting writer through.
        const int fd = ::open(m_name.constData(), O_RDONLY | O_NONBLOCK);
        m_writer.join();
        if (fd >= 0)
            ::close(fd);
    }
    OddFileAt(const OddFileAt&) = delete;
    OddFileAt& operator=(const OddFileAt&) = delete;

    bool made() const { return m_made; }
    // Still there as it was made.
    bool intact() const
    {
        struct stat st = {};
        if (::lstat(m_name.constData(), &st) != 0)
            return false;
        switch (m_kind) {
        case OddFile::Fifo:
            return S_ISFIFO(st.st_mode);
        case OddFile::LinkToZero:
            return QFileInfo(m_path).symLinkTarget() == QStringLiteral("/dev/zero");
        case OddFile::Folder:
            return S_ISDIR(st.st_mode);
        case OddFile::TooLong: {
            QFile f(m_path);
            return f.open(QIODevice::ReadOnly) && f.readAll() == m_bytes;
        }
        }
        return false;
    }

private:
    OddFile m_kind;
    QString m_path;
    QByteArray m_name;
    QByteArray m_bytes;
    bool m_made = false;
    std::thread m_writer;
};
