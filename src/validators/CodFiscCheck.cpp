#include "validators/CodFiscCheck.h"

#include <QList>

#include <array>

namespace codfisc {

namespace {

// Indexed by the character code minus "0", up to "Z": ten digits, seven punctuation
// characters (":" to "@"), twenty-six letters.
constexpr int kTableSize = 'Z' - '0' + 1;

constexpr std::array<int, kTableSize> kOdd = {
    1,  0,  5, 7, 9, 13, 15, 17, 19, 21,              // 0-9
    0,  0,  0, 0, 0, 0,  0,                           // : ; < = > ? @
    1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,  // A-M
    20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23}; // N-Z

constexpr std::array<int, kTableSize> kEven = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,               // 0-9
    0,  0,  0,  0,  0,  0,  0,                           // : ; < = > ? @
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  // A-M
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}; // N-Z

static_assert(kOdd.size() == 43 && kEven.size() == 43);

int lookup(const std::array<int, kTableSize>& table, char32_t c)
{
    if (c < U'0' || c > U'Z')
        return 0;
    return table[static_cast<std::size_t>(c - U'0')];
}

} // namespace

int oddValue(QChar c)
{
    return lookup(kOdd, c.unicode());
}

int evenValue(QChar c)
{
    return lookup(kEven, c.unicode());
}

// Positions count characters: a surrogate pair is one character, worth 0.
QChar checkCharacter(QStringView code)
{
    const QList<uint> chars = code.toUcs4();
    int sum = 0;
    for (qsizetype i = 0; i < chars.size() && i < kLength - 1; ++i) // i = 0 is position 1
        sum += lookup(i % 2 == 0 ? kOdd : kEven, chars[i]);
    return QChar(u'A' + sum % 26);
}

bool isValid(QStringView code)
{
    const QList<uint> chars = code.toUcs4();
    return chars.size() == kLength && chars.back() == checkCharacter(code).unicode();
}

} // namespace codfisc
