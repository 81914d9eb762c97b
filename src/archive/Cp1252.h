#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Windows-1252, the character set of every file the program writes.
namespace cp1252 {

// A character the set cannot hold becomes "?" (one per character, also outside the BMP).
QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);
// The first character the set cannot hold (a surrogate pair whole); empty when there is none.
QString firstUnmappable(QStringView text);

// 0x80 to 0x9F; the five bytes Windows leaves undefined map to the C1 control of the same code.
inline constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline char16_t toUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char16_t(byte);
}

} // namespace cp1252
