#pragma once

#include "archive/RecordSchema.h"

#include <QByteArrayView>
#include <QString>

#include <span>
#include <string_view>
#include <vector>

// A column of n: the text trimmed, then padded with spaces to n characters or cut to n.
// Characters, not UTF-16 units, so an emoji takes one place and is never cut in half.
QString column(QStringView text, int n);

// Builds a list line straight from the stored Windows-1252 bytes of a record, in a fixed buffer,
// so a scan makes exactly one string per listed record.
class LineBuilder {
public:
    // User-provided, so that even LineBuilder() leaves the buffer unwritten.
    LineBuilder() {}

    LineBuilder& column(QByteArrayView stored, int n);
    // Two stored texts, each trimmed, joined by the separator, as one column of n.
    LineBuilder& joined(QByteArrayView first, QByteArrayView second, int n,
                        QLatin1StringView separator = QLatin1StringView(" "));
    // The stored text trimmed, in full.
    LineBuilder& text(QByteArrayView stored);
    LineBuilder& literal(QLatin1StringView text);
    // Fixed text written in UTF-8 (the euro sign of a price), characters of the Basic Plane.
    LineBuilder& utf8(std::string_view text);
    QString toString() const { return QString(reinterpret_cast<const QChar*>(m_chars), m_size); }

private:
    static constexpr qsizetype kCapacity = 2048;
    char16_t m_chars[kCapacity]; // left uninitialised: only the first m_size are read
    qsizetype m_size = 0;
};

// One piece of a list line: fixed text (UTF-8), or a field (or two joined with one space, or with
// the separator given) as a column of `width` characters, or trimmed and in full when the width is
// 0.
struct LinePiece {
    const char* literal = nullptr;
    FieldRef field{};
    FieldRef joined{};
    int width = 0;
    const char* separator = nullptr;
};

namespace piece {
constexpr LinePiece text(const char* literal)
{
    return {literal, {}, {}, 0};
}
constexpr LinePiece column(FieldRef field, int width)
{
    return {nullptr, field, {}, width};
}
constexpr LinePiece column(FieldRef field, FieldRef joined, int width)
{
    return {nullptr, field, joined, width};
}
constexpr LinePiece column(FieldRef field, const char* separator, FieldRef joined, int width)
{
    return {nullptr, field, joined, width, separator};
}
constexpr LinePiece full(FieldRef field)
{
    return {nullptr, field, {}, 0};
}
} // namespace piece

// The line of a record, piece by piece.
QString buildLine(std::span<const LinePiece> pieces, const char* record);
// The fields the pieces read, for a scan to fetch ahead: the same table drives both.
std::vector<FieldRef> lineFields(std::span<const LinePiece> pieces);
