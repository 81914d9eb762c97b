#include "archive/RecordFile.h"

#include "platform/FileLock.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

const QString kArchiveMessage =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") +
    QStringLiteral("\n\r\n\r") +
    QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");

int RecordFile::lockTimeoutMs = 5000;

namespace {

constexpr qint64 kScanWindow = 16 * 1024 * 1024;

class OpenArchive final : public ArchiveSession {
public:
    OpenArchive(QFile& file, int size) : m_file(file), m_size(size) {}

    int count() override { return static_cast<int>(m_file.size() / m_size); }

    void read(int index, QByteArray& buffer) override
    {
        check(index);
        buffer.resize(m_size);
        if (!m_file.seek(qint64(index) * m_size) || m_file.read(buffer.data(), m_size) != m_size)
            throw ArchiveError("read failed");
    }

    void overwrite(int index, const QByteArray& buffer) override
    {
        check(index);
        write(qint64(index) * m_size, buffer);
    }

    int append(const QByteArray& buffer) override
    {
        const int n = count();
        write(qint64(n) * m_size, buffer);
        return n + 1;
    }

private:
    void check(int index)
    {
        if (index < 0 || index >= count())
            throw ArchiveError("record out of range");
    }

    void write(qint64 at, const QByteArray& buffer)
    {
        if (buffer.size() != m_size)
            throw ArchiveError("record of the wrong size");
        if (!m_file.seek(at) || m_file.write(buffer) != m_size || !m_file.flush())
            throw ArchiveError("write failed");
    }

    QFile& m_file;
    int m_size;
};

// Opens for reading and writing, creating only a missing file: a file that exists but cannot
// be opened is reported, never replaced.
void openOrCreate(QFile& file)
{
    if (file.open(QIODevice::ReadWrite))
        return;
    throw ArchiveError("cannot open archive");
}

} // namespace

RecordFile::RecordFile(QString path, int recordSize) : m_path(std::move(path)), m_size(recordSize)
{
}

void RecordFile::operate(Access access, const std::function<void(ArchiveSession&)>& work) const
{
    QFile file(m_path);
    openOrCreate(file);
    if (!lockFile(file, access == Access::Write, lockTimeoutMs))
        throw ArchiveError("archive locked");
    OpenArchive session(file, m_size);
    work(session);
    unlockFile(file);
}

int RecordFile::count() const
{
    int n = 0;
    operate(Access::Read, [&](ArchiveSession& s) { n = s.count(); });
    return n;
}

QByteArray RecordFile::read(int index) const
{
    QByteArray buffer;
    operate(Access::Read, [&](ArchiveSession& s) { s.read(index, buffer); });
    return buffer;
}

void RecordFile::overwrite(int index, const QByteArray& buffer) const
{
    operate(Access::Write, [&](ArchiveSession& s) { s.overwrite(index, buffer); });
}

int RecordFile::append(const QByteArray& buffer) const
{
    int number = 0;
    operate(Access::Write, [&](ArchiveSession& s) { number = s.append(buffer); });
    return number;
}

namespace {

// How many records ahead the hot fields are fetched.
constexpr qint64 kPrefetchDistance = 16;

void prefetch(const char* record, std::span<const FieldRef> hot)
{
    for (const FieldRef& f : hot)
        for (int at = f.offset; at <= f.offset + f.capacity; at += 64)
            __builtin_prefetch(record + at);
}

} // namespace

void RecordFile::scan(const Visitor& visit, std::span<const FieldRef> hot) const
{
    QFile file(m_path);
    openOrCreate(file);
    if (!lockFile(file, false, lockTimeoutMs))
        throw ArchiveError("archive locked");
    const qint64 total = file.size() / m_size;
    const qint64 perWindow = std::max<qint64>(1, kScanWindow / m_size);
    for (qint64 first = 0; first < total; first += perWindow) {
        const qint64 n = std::min(perWindow, total - first);
        uchar* map = file.map(first * m_size, n * m_size);
        if (!map)
            throw ArchiveError("cannot map archive");
        populateMapping(map, n * m_size);
        const char* at = reinterpret_cast<const char*>(map);
        bool goOn = true;
        for (qint64 i = 0; i < n && goOn; ++i) {
            if (!hot.empty() && i + kPrefetchDistance < n)
                prefetch(at + (i + kPrefetchDistance) * m_size, hot);
            goOn = visit(at + i * m_size, static_cast<int>(first + i));
        }
        file.unmap(map);
        if (!goOn)
            break;
    }
    unlockFile(file);
}
