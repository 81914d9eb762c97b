// The INI reader and writer over hostile files: a value set reads back as written (Windows-1252,
// line breaks as spaces, outer blanks dropped), before and after a save, and every other line
// of the file stays as it was.
#include "FuzzInput.h"
#include "archive/Cp1252.h"
#include "archive/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString& scratchPath()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/rotavia-fuzz-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("settings.ini"));
    return path;
}

// The lines as the reader splits them, for comparing.
QList<QByteArray> lines(const QByteArray& bytes)
{
    QList<QByteArray> out = bytes.split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    for (QByteArray& line : out)
        if (line.endsWith('\r'))
            line.chop(1);
    return out;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    FUZZ_REQUIRE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Names are the program's own constants; one the writer could not find again (a line break,
// an "=", a leading "[" or comment sign, a character outside Windows-1252) is never used.
bool usableName(const QString& name, bool isKey)
{
    const QString t = name.trimmed();
    if (!cp1252::firstUnmappable(name).isEmpty() || t.contains(u'\r') || t.contains(u'\n'))
        return false;
    if (!isKey)
        return true;
    return !t.isEmpty() && !t.contains(u'=') && !t.startsWith(u'[') && !t.startsWith(u';') &&
           !t.startsWith(u'#');
}

// What value() gives back for a value set.
QString readBack(const QString& value)
{
    QByteArray bytes = cp1252::encode(value);
    bytes.replace('\r', ' ').replace('\n', ' ');
    return cp1252::decode(bytes.trimmed());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const QString section = in.text(in.byte() % 16);
    const QString key = in.text(in.byte() % 16);
    const QString value = in.textPiece();
    const QString probe = in.text(in.byte() % 16);
    const QByteArray original = in.rest().toByteArray();
    const QString& path = scratchPath();
    {
        QFile f(path);
        FUZZ_REQUIRE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_REQUIRE(f.write(original) == original.size());
    }

    IniFile ini(path);
    FUZZ_REQUIRE(ini.load());
    // Any name reads without harm.
    (void)ini.value(section, key, value);
    (void)ini.value(probe, probe);
    (void)ini.value(section, probe, value);
    if (!usableName(section, false) || !usableName(key, true))
        return 0;

    ini.setValue(section, key, value);
    FUZZ_REQUIRE(ini.value(section, key) == readBack(value));
    FUZZ_REQUIRE(ini.save());

    IniFile again(path);
    FUZZ_REQUIRE(again.load());
    FUZZ_REQUIRE(again.value(section, key) == readBack(value));

    // The old lines kept in order around one change: the key's line rewritten, a key line
    // inserted in its section, or a section header and a key line added at the end.
    const QList<QByteArray> old = lines(original);
    const QList<QByteArray> now = lines(readFile(path));
    qsizetype same = 0, sameEnd = 0;
    while (same < old.size() && same < now.size() && old[same] == now[same])
        ++same;
    while (sameEnd < old.size() - same && sameEnd < now.size() - same &&
           old[old.size() - 1 - sameEnd] == now[now.size() - 1 - sameEnd])
        ++sameEnd;
    const qsizetype gone = old.size() - same - sameEnd, added = now.size() - same - sameEnd;
    FUZZ_REQUIRE((gone == 1 && added == 1) || (gone == 0 && added <= 2));
    if (gone == 1)
        FUZZ_REQUIRE(now[same].startsWith(old[same].first(old[same].indexOf('=') + 1)));
    if (added == 2)
        FUZZ_REQUIRE(sameEnd == 0);

    // Setting it again to what it holds changes no byte.
    if (readBack(value) == value) {
        const QByteArray saved = readFile(path);
        again.setValue(section, key, again.value(section, key));
        FUZZ_REQUIRE(again.save());
        FUZZ_REQUIRE(readFile(path) == saved);
    }
    return 0;
}
