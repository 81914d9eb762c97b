#include "archive/RecordFile.h"

#include "platform/FileLock.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

const QString kArchiveMessage =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") +
    QStringLiteral("\n\r\n\r") +
    QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");

int RecordFile::lockTimeoutMs = 5000;

namespace {

constexpr qint64 kScanWindow = 16 * 1024 * 1024;

// Whole records only; more than the program can number is refused whole.
qint64 checkedCount(qint64 bytes, int recordSize)
{
    const qint64 n = bytes / recordSize;
    if (n > RecordFile::kMaxRecords)
        throw ArchiveError("too many records");
    return n;
}

class OpenArchive final : public ArchiveSession {
public:
    OpenArchive(QFile& file, int size) : m_file(file), m_size(size) {}

    qint64 count() override { return checkedCount(m_file.size(), m_size); }

    void read(qint64 index, QByteArray& buffer) override
    {
        check(index);
        buffer.resize(m_size);
        if (!m_file.seek(index * m_size) || m_file.read(buffer.data(), m_size) != m_size)
            throw ArchiveError("read failed");
    }

    void overwrite(qint64 index, const QByteArray& buffer) override
    {
        check(index);
        write(index * m_size, buffer);
    }

    qint64 append(const QByteArray& buffer) override
    {
        const qint64 n = count();
        if (n >= RecordFile::kMaxRecords)
            throw ArchiveError("archive full");
        write(n * m_size, buffer);
        return n + 1;
    }

private:
    void check(qint64 index)
    {
        if (index < 0 || index >= count())
            throw ArchiveError("record out of range");
    }

    // Flushed and synced before the caller says the card is stored: a power cut a moment
    // later keeps it.
    void write(qint64 at, const QByteArray& buffer)
    {
        if (buffer.size() != m_size)
            throw ArchiveError("record of the wrong size");
        if (!m_file.seek(at) || m_file.write(buffer) != m_size || !syncFile(m_file))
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

qint64 RecordFile::count() const
{
    qint64 n = 0;
    operate(Access::Read, [&](ArchiveSession& s) { n = s.count(); });
    return n;
}

QByteArray RecordFile::read(qint64 index) const
{
    QByteArray buffer;
    operate(Access::Read, [&](ArchiveSession& s) { s.read(index, buffer); });
    return buffer;
}

void RecordFile::overwrite(qint64 index, const QByteArray& buffer) const
{
    operate(Access::Write, [&](ArchiveSession& s) { s.overwrite(index, buffer); });
}

qint64 RecordFile::append(const QByteArray& buffer) const
{
    qint64 number = 0;
    operate(Access::Write, [&](ArchiveSession& s) { number = s.append(buffer); });
    return number;
}

namespace {

// How many records ahead the hot fields are fetched.
constexpr qint64 kPrefetchDistance = 16;

// Where in a record the cache lines of the hot fields start, and its last byte, which the scan
// reads first.
std::vector<int> prefetchOffsets(std::span<const FieldRef> hot, int size)
{
    std::vector<int> offsets;
    for (const FieldRef& f : hot)
        for (int at = f.offset; at <= f.offset + f.capacity; at += 64)
            offsets.push_back(at);
    offsets.push_back(size - 1);
    return offsets;
}

} // namespace

void RecordFile::scan(const Visitor& visit, std::span<const FieldRef> hot) const
{
    QFile file(m_path);
    openOrCreate(file);
    if (!lockFile(file, false, lockTimeoutMs))
        throw ArchiveError("archive locked");
    const qint64 total = checkedCount(file.size(), m_size);
    const qint64 perWindow = std::max<qint64>(1, kScanWindow / m_size);
    const std::vector<int> ahead = prefetchOffsets(hot, m_size);
    for (qint64 first = 0; first < total; first += perWindow) {
        const qint64 n = std::min(perWindow, total - first);
        // Programs that ignore the lock can still shrink the file: a window past its end
        // would fault on the first read.
        if (file.size() < (first + n) * m_size)
            throw ArchiveError("archive shrank");
        uchar* map = file.map(first * m_size, n * m_size);
        if (!map)
            throw ArchiveError("cannot map archive");
        bool shrank = false;
        bool goOn = true;
        {
            const ShrinkGuard guard(map, n * m_size);
            populateMapping(map, n * m_size);
            const char* at = reinterpret_cast<const char*>(map);
            for (qint64 i = 0; i < n && goOn && !shrank; ++i) {
                // In the loop itself: GCC drops a prefetch left in a function of its own,
                // which it takes for one without effect.
                if (i + kPrefetchDistance < n)
                    for (const int offset : ahead)
                        __builtin_prefetch(at + (i + kPrefetchDistance) * m_size + offset);
                // A record read as zeros after a shrink is not handed on.
                const char* record = at + i * m_size;
                volatile char touch = record[m_size - 1];
                (void)touch;
                shrank = guard.faulted();
                if (!shrank)
                    goOn = visit(record, first + i);
                shrank = shrank || guard.faulted();
            }
        }
        file.unmap(map);
        // A shrink inside the last page faults nowhere: the size tells.
        if (shrank || file.size() < (first + n) * m_size)
            throw ArchiveError("archive shrank");
        if (!goOn)
            break;
    }
    unlockFile(file);
}
