/*
 * Builds the fixed-width text lines of a list straight from a record's stored bytes. buildLine
 * walks a table of LinePiece entries: literals go through utf8, two fields through joined, fields
 * with a width through column and the rest through text. Each call appends to the LineBuilder's
 * fixed buffer and stops at kCapacity characters, decoding Windows-1252 bytes through the kUnicode
 * table. lineFields reads the same table to list the fields a scan fetches ahead. The free column
 * function pads QString text the same way, counting characters.
 */
#include "archive/ListLine.h"

#include "archive/Cp1252.h"
#include "archive/Record.h"
#include "archive/Text.h"

#include <algorithm>
#include <array>

namespace {

// cp1252::toUnicode as a table: one load per byte of every line built.
constexpr std::array<char16_t, 256> kUnicode = [] {
    std::array<char16_t, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = b >= 0x80 && b < 0xA0 ? cp1252::kHigh[b - 0x80] : char16_t(b);
    return table;
}();

void decode(QByteArrayView bytes, char16_t* out)
{
    // The caller makes sure out has room for bytes.size() units.
    for (const char b : bytes)
        *out++ = kUnicode[static_cast<unsigned char>(b)];
}

} // namespace

QString column(QStringView text, int n)
{
    const QString trimmed = trimControls(text);
    QString t = firstCharacters(trimmed, n).toString();
    const qsizetype count = characterCount(t);
    // Pads by characters: "ab" in a column of 5 becomes "ab   ".
    if (count < n)
        t += QString(n - count, u' ');
    return t;
}

LineBuilder& LineBuilder::column(QByteArrayView stored, int n)
{
    QByteArrayView t = trimControls(stored);
    // The width is cut to the room left: with m_size 2040 and n 20, only 8 places are written.
    const qsizetype width = std::min<qsizetype>(n, kCapacity - m_size);
    if (t.size() > width)
        t = t.first(width);
    decode(t, m_chars + m_size);
    // Fills from the end of the text to the full width with spaces.
    std::fill(m_chars + m_size + t.size(), m_chars + m_size + width, u' ');
    m_size += width;
    return *this;
}

LineBuilder& LineBuilder::joined(QByteArrayView first, QByteArrayView second, int n,
                                 QLatin1StringView separator)
{
    // At most 2 × 255 bytes and a short separator: small enough for the stack.
    constexpr qsizetype kSeparator = 16;
    char both[2 * 256 + kSeparator];
    const QByteArrayView a = trimControls(first);
    const QByteArrayView b = trimControls(second);
    // A separator longer than kSeparator keeps only its first 16 characters.
    const QLatin1StringView sep = separator.first(std::min(separator.size(), kSeparator));
    char* at = std::copy(a.begin(), a.end(), both);
    at = std::copy(sep.begin(), sep.end(), at);
    at = std::copy(b.begin(), b.end(), at);
    // The joined text is trimmed again: an empty first text with separator " " and "Rossi" gives "
    // Rossi", which column shows as "Rossi".
    return column(QByteArrayView(both, at - both), n);
}

LineBuilder& LineBuilder::text(QByteArrayView stored)
{
    QByteArrayView t = trimControls(stored);
    if (t.size() > kCapacity - m_size)
        t = t.first(kCapacity - m_size);
    decode(t, m_chars + m_size);
    m_size += t.size();
    return *this;
}

LineBuilder& LineBuilder::literal(QLatin1StringView text)
{
    const qsizetype n = std::min<qsizetype>(text.size(), kCapacity - m_size);
    for (qsizetype i = 0; i < n; ++i)
        m_chars[m_size + i] = char16_t(uchar(text[i].toLatin1()));
    m_size += n;
    return *this;
}

LineBuilder& LineBuilder::utf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size() && m_size < kCapacity; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        char16_t u = c;
        // A lead byte of 0xE0 or more, followed by two more bytes, gives one unit: E2 82 AC gives
        // (0x2 << 12) | (0x02 << 6) | 0x2C = 0x20AC.
        if (c >= 0xE0 && i + 2 < text.size()) {
            u = char16_t(((c & 0x0F) << 12) | ((uchar(text[i + 1]) & 0x3F) << 6) |
                         (uchar(text[i + 2]) & 0x3F));
            i += 2;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            u = char16_t(((c & 0x1F) << 6) | (uchar(text[i + 1]) & 0x3F));
            i += 1;
        }
        // A byte below 0xC0, or a lead byte without enough bytes after it, is stored as its own
        // value.
        m_chars[m_size++] = u;
    }
    return *this;
}

QString buildLine(std::span<const LinePiece> pieces, const char* record)
{
    LineBuilder line;
    for (const LinePiece& p : pieces) {
        // A literal takes precedence, then a valid joined field, then a width; otherwise the field
        // is written in full.
        if (p.literal)
            line.utf8(p.literal);
        else if (p.joined.isValid())
            line.joined(record::rawText(record, p.field), record::rawText(record, p.joined),
                        p.width, QLatin1StringView(p.separator ? p.separator : " "));
        else if (p.width > 0)
            line.column(record::rawText(record, p.field), p.width);
        else
            line.text(record::rawText(record, p.field));
    }
    // The only string made for the line.
    return line.toString();
}

std::vector<FieldRef> lineFields(std::span<const LinePiece> pieces)
{
    std::vector<FieldRef> fields;
    for (const LinePiece& p : pieces)
        for (const FieldRef& f : {p.field, p.joined})
            if (f.isValid())
                fields.push_back(f);
    return fields;
}
