/*
 * Holds an INI file as a list of byte lines and edits single values in place. load checks that the
 * path is a plain file within maxBytes, reads it, splits it on LF and drops each trailing CR. find
 * walks the lines for the section header, the end of that section's key lines and the key line;
 * value and setValue both rely on it. save joins the lines with CR LF and writes them through
 * writeFileSafely. readIniValue and writeIniValue each make one IniFile for one load and one read,
 * or one load, change and save.
 */
#include "archive/IniFile.h"

#include "archive/Cp1252.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

QByteArray trimmed(QByteArrayView line)
{
    return line.trimmed().toByteArray();
}

// The name between the brackets, when the line is a section header.
std::optional<QByteArray> sectionName(const QByteArray& line)
{
    // Needs at least "[]", which gives an empty name; the size check also keeps a lone "[" from
    // counting as both brackets.
    const QByteArray t = trimmed(line);
    if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']'))
        return std::nullopt;
    return trimmed(QByteArrayView(t).sliced(1, t.size() - 2));
}

bool isComment(const QByteArray& t)
{
    return t.startsWith(';') || t.startsWith('#');
}

bool sameName(const QByteArray& a, const QString& b)
{
    // Only the requested name is trimmed here; names found in the file arrive already trimmed.
    return cp1252::decode(a).compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A line break in a value would start a line of its own, a key or a section.
QByteArray valueBytes(const QString& value)
{
    QByteArray bytes = cp1252::encode(value);
    // "a\r\nb" is written as "a  b", one space per break character.
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

bool IniFile::load()
{
    m_lines.clear();
    m_error.clear();
    const QFileInfo info(m_path);
    // A missing file leaves no lines, so a later setValue and save creates it.
    if (!info.exists())
        return true;
    // Checked before opening: a FIFO would wait for a writer for ever, a device or a huge file
    // would fill the memory.
    if (!info.isFile()) {
        m_error = QStringLiteral("not a plain file");
        return false;
    }
    const QString tooLong = QStringLiteral("longer than %1 bytes").arg(maxBytes);
    if (info.size() > maxBytes) {
        m_error = tooLong;
        return false;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    // Reading one byte past the limit shows whether the file grew after the size check.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        m_error = file.errorString();
        return false;
    }
    if (bytes.size() > maxBytes) { // it grew since
        m_error = tooLong;
        return false;
    }
    m_lines = bytes.split('\n');
    // "a\nb\n" splits into "a", "b" and ""; dropping the empty last entry stops save from adding a
    // blank line.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast(); // the end of the last line, not a line of its own
    for (QByteArray& line : m_lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return true;
}

IniFile::Location IniFile::find(const QString& section, const QString& key) const
{
    Location loc;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (const auto name = sectionName(m_lines[i])) {
            // Only the first section with a matching name is used; a later section with the same
            // name is never searched.
            if (loc.section >= 0)
                break; // the section found has ended
            if (sameName(*name, section)) {
                loc.section = i;
                loc.end = i + 1;
            }
            continue;
        }
        if (loc.section < 0)
            continue;
        const QByteArray t = trimmed(m_lines[i]);
        // Blank and comment lines do not move end, so a new key goes right after the section's
        // last key line, ahead of trailing comments.
        if (t.isEmpty() || isComment(t))
            continue;
        loc.end = i + 1;
        const qsizetype eq = t.indexOf('=');
        // eq > 0 skips lines that start with "=", and loc.key < 0 keeps the first of duplicate
        // keys.
        if (loc.key < 0 && eq > 0 && sameName(trimmed(QByteArrayView(t).first(eq)), key))
            loc.key = i;
    }
    return loc;
}

QString IniFile::value(const QString& section, const QString& key,
                       const QString& defaultValue) const
{
    const Location loc = find(section, key);
    if (loc.key < 0)
        return defaultValue;
    const QByteArray& line = m_lines[loc.key];
    // The value is everything after the first "=": "a = b=c" gives "b=c".
    return cp1252::decode(trimmed(QByteArrayView(line).sliced(line.indexOf('=') + 1)));
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    // Without the section, the header and this line are appended at the end of the file.
    const QByteArray line = cp1252::encode(key.trimmed()) + '=' + valueBytes(value);
    const Location loc = find(section, key);
    if (loc.key >= 0) // keeps the key as the file spells it
        m_lines[loc.key] =
            m_lines[loc.key].first(m_lines[loc.key].indexOf('=') + 1) + valueBytes(value);
    else if (loc.section >= 0)
        m_lines.insert(loc.end, line);
    else
        m_lines << '[' + cp1252::encode(section.trimmed()) + ']' << line;
}

bool IniFile::save()
{
    QByteArray bytes;
    // Every line gets CR LF, the last one included.
    for (const QByteArray& line : m_lines)
        bytes += line + "\r\n";
    // Cleared so a successful save leaves no earlier message behind.
    m_error.clear();
    return writeFileSafely(m_path, bytes, &m_error);
}

std::optional<QString> readIniValue(const QString& path, const QString& section, const QString& key,
                                    const QString& defaultValue)
{
    IniFile ini(path);
    if (!ini.load())
        return std::nullopt;
    return ini.value(section, key, defaultValue);
}

bool writeIniValue(const QString& path, const QString& section, const QString& key,
                   const QString& value)
{
    IniFile ini(path);
    // A file that cannot be read is never written, so its content is not replaced by a file
    // holding only the new key.
    if (!ini.load())
        return false;
    ini.setValue(section, key, value);
    return ini.save();
}
