// RecordFile over hostile files: whatever the file holds, its count is its size over the record
// size, reads and scans give its bytes record by record in order, and an append adds exactly
// one record, writing over a trailing fragment.
#include "FuzzInput.h"
#include "archive/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace {

// The scan maps the file in windows of this size (RecordFile.cpp).
constexpr qint64 kScanWindow = 16 * 1024 * 1024;
// Not a divisor of the window, so records straddle the windows' edges in the file.
constexpr int kLargeSize = 4099;

const QString& scratchPath()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/rotavia-fuzz-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("archive.pro"));
    return path;
}

void writeFile(const QString& path, QByteArrayView bytes, qint64 length)
{
    QFile f(path);
    FUZZ_REQUIRE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_REQUIRE(f.write(bytes.data(), bytes.size()) == bytes.size());
    // The rest a hole: a large file costs no disk.
    FUZZ_REQUIRE(f.resize(length));
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    FUZZ_REQUIRE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

template <class Work> bool refused(Work work)
{
    try {
        work();
    } catch (const ArchiveError&) {
        return true;
    }
    return false;
}

// The file's bytes: those given, then zeros up to length.
struct Content {
    QByteArrayView bytes;
    qint64 length;

    bool matches(const char* record, qint64 at, int size) const
    {
        const qint64 given = std::clamp<qint64>(bytes.size() - at, 0, size);
        if (QByteArrayView(record, given) != bytes.sliced(std::min(at, bytes.size()), given))
            return false;
        // memcmp, not a loop: the fuzzer's instrumentation would make a loop over a large
        // file slow.
        static const QByteArray zeros(kLargeSize, '\0');
        return std::memcmp(record + given, zeros.constData(), size_t(size - given)) == 0;
    }
};

void checkScan(const RecordFile& file, const Content& content, int stopAt, FieldRef hot)
{
    const int size = file.recordSize();
    const qint64 count = content.length / size;
    qint64 next = 0;
    const std::array<FieldRef, 1> hotFields{hot};
    file.scan(
        [&](const char* record, int index) {
            FUZZ_REQUIRE(index == next);
            FUZZ_REQUIRE(index < count);
            FUZZ_REQUIRE(content.matches(record, qint64(index) * size, size));
            ++next;
            return index != stopAt;
        },
        hot.isValid() ? std::span<const FieldRef>(hotFields) : std::span<const FieldRef>());
    FUZZ_REQUIRE(next == (stopAt >= 0 && stopAt < count ? stopAt + 1 : count));
}

struct Choices {
    int stopAt;
    FieldRef hot;
    int target;
    char fill;
};

Choices choose(FuzzInput& in, int size)
{
    Choices c{};
    c.stopAt = static_cast<int>(in.byte()) - 1;
    c.hot = {static_cast<int>(in.word() % unsigned(size)), static_cast<int>(in.byte())};
    c.target = static_cast<int>(in.byte());
    c.fill = static_cast<char>(in.byte());
    return c;
}

void checkFile(const QString& path, const Content& content, int size, const Choices& c)
{
    writeFile(path, content.bytes, content.length);
    const RecordFile file(path, size);
    const int count = static_cast<int>(content.length / size);
    FUZZ_REQUIRE(file.count() == count);

    for (const int index : {0, count / 2, count - 1})
        if (index >= 0 && index < count)
            FUZZ_REQUIRE(content.matches(file.read(index).constData(), qint64(index) * size, size));
    FUZZ_REQUIRE(refused([&] { file.read(count); }));
    FUZZ_REQUIRE(refused([&] { file.read(-1); }));

    checkScan(file, content, -1, c.hot);
    checkScan(file, content, c.stopAt, {});

    // A record of the wrong size is refused and changes nothing.
    FUZZ_REQUIRE(refused([&] { file.append(QByteArray(size + 1, 'x')); }));
    FUZZ_REQUIRE(refused([&] { file.overwrite(0, QByteArray(size - 1, 'x')); }));
    FUZZ_REQUIRE(QFileInfo(path).size() == content.length);

    QByteArray record =
        content.bytes.first(std::min<qsizetype>(size, content.bytes.size())).toByteArray();
    record.resize(size, c.fill);
    FUZZ_REQUIRE(file.append(record) == count + 1);
    FUZZ_REQUIRE(QFileInfo(path).size() == qint64(count + 1) * size);
    FUZZ_REQUIRE(file.count() == count + 1);
    FUZZ_REQUIRE(file.read(count) == record);
    if (content.length > content.bytes.size())
        return; // the large files stop here: reading them whole is slow

    const QByteArray after = readFile(path);
    const qsizetype kept = qsizetype(count) * size;
    FUZZ_REQUIRE(content.matches(after.constData(), 0, static_cast<int>(kept)));
    FUZZ_REQUIRE(after.sliced(kept) == record);

    // Overwriting a record touches nothing else and keeps the length.
    const int target = c.target % (count + 1);
    QByteArray other = record;
    std::reverse(other.begin(), other.end());
    file.overwrite(target, other);
    QByteArray expected = after;
    expected.replace(qsizetype(target) * size, size, other);
    FUZZ_REQUIRE(readFile(path) == expected);
    FUZZ_REQUIRE(refused([&] { file.overwrite(count + 1, other); }));
    FUZZ_REQUIRE(refused([&] { file.overwrite(-1, other); }));
    FUZZ_REQUIRE(readFile(path) == expected);
    checkScan(file, {expected, expected.size()}, -1, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const unsigned mode = in.word();
    const int chosen = static_cast<int>(mode % 700) + 1;
    // One input in 65536 makes a file that spans two scan windows, mostly a hole, with one
    // large record size: reading it costs a thousand small inputs.
    const bool large = mode == 0xFFFF;
    const qint64 extra = large ? kScanWindow + 1 + in.word() * 64 : 0;
    // The customer record, the smallest records, one taken from the input.
    const std::array<int, 4> sizes{3122, 1, 7, chosen};
    const std::span<const int> used =
        large ? std::span<const int>(&kLargeSize, 1) : std::span<const int>(sizes);
    std::array<Choices, 4> choices{};
    for (std::size_t i = 0; i < used.size(); ++i)
        choices[i] = choose(in, used[i]);
    const QByteArrayView bytes = in.rest();
    const Content content{bytes, bytes.size() + extra};
    for (std::size_t i = 0; i < used.size(); ++i)
        checkFile(scratchPath(), content, used[i], choices[i]);
    return 0;
}
