/*
 * Converts between Qt strings and Windows-1252 bytes. toByte maps one code point to a byte or to
 * nothing, and forEachCharacter walks a string joining surrogate pairs, so encode and
 * firstUnmappable judge whole characters. decode maps each byte through toUnicode.
 */
#include "archive/Cp1252.h"

#include <optional>

namespace {

std::optional<char> toByte(char32_t c)
{
    // These code points equal their byte, so only 0x80–0x9F need the table search.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (cp1252::kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Calls take(character, its text) for each character; a surrogate pair is one character.
template <class Take> void forEachCharacter(QStringView text, Take take)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype n = 1;
        char32_t c = text[i].unicode();
        // A lone surrogate is passed on by itself as one unit.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            n = 2;
        }
        if (!take(c, text.sliced(i, n)))
            return;
        // Skips the low surrogate already taken into the pair.
        i += n - 1;
    }
}

} // namespace

namespace cp1252 {

QByteArray encode(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    forEachCharacter(text, [&](char32_t c, QStringView) {
        out.append(toByte(c).value_or('?'));
        return true;
    });
    return out;
}

QString firstUnmappable(QStringView text)
{
    QString found;
    forEachCharacter(text, [&](char32_t c, QStringView character) {
        if (!toByte(c))
            found = character.toString();
        // Returning false stops the walk at the first unmappable character.
        return found.isEmpty();
    });
    return found;
}

QString decode(QByteArrayView bytes)
{
    // One UTF-16 unit per byte, since toUnicode always yields a single char16_t.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

} // namespace cp1252
