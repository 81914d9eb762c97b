/*
 * Scrambles Windows-1252 bytes with a running 16-bit key and writes each result as two hex digits.
 * The next key comes from the scrambled value, not the plain one, so decode can advance the key
 * from the pair it has just read.
 */
#include "app/Crypt.h"

#include "archive/Cp1252.h"

namespace {

// Changing any of the three makes every existing password file unreadable.
constexpr quint16 kStartKey = 0x5A3C;
constexpr quint16 kMultiplier = 0x6B29;
constexpr quint16 kAddend = 0x1F7D;

quint16 nextKey(quint16 key, unsigned x)
{
    // The unsigned result is cut to its low 16 bits.
    return static_cast<quint16>((x + key) * kMultiplier + kAddend);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

namespace Crypt {

std::optional<QString> encode(QStringView plain)
{
    if (!cp1252::firstUnmappable(plain).isEmpty())
        return std::nullopt;
    const QByteArray bytes = cp1252::encode(plain);
    if (bytes.size() > maxLength)
        return std::nullopt;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(bytes.size() * 2);
    quint16 key = kStartKey;
    for (const char c : bytes) {
        // Only the key's high byte masks the plain byte.
        const unsigned x = static_cast<unsigned char>(c) ^ (key >> 8);
        // A value of 0xAB gives kDigits[10] and kDigits[11], which is "AB".
        out.append(QLatin1Char(kDigits[x >> 4]));
        out.append(QLatin1Char(kDigits[x & 0xF]));
        key = nextKey(key, x);
    }
    return out;
}

std::optional<QString> decode(QStringView scrambled)
{
    // Integer division drops a last unpaired character: five characters give two bytes.
    const qsizetype n = scrambled.size() / 2;
    QByteArray out;
    out.reserve(n);
    quint16 key = kStartKey;
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = hexDigit(scrambled[2 * i]);
        const int lo = hexDigit(scrambled[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        const unsigned x = static_cast<unsigned>(hi * 16 + lo);
        out.append(static_cast<char>(x ^ (key >> 8)));
        key = nextKey(key, x);
    }
    return cp1252::decode(out);
}

} // namespace Crypt
