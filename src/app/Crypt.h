#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Scrambles the access password so that the password file does not show it in plain text.
// This is no encryption: anyone with the program can read the password back.
namespace Crypt {

// The longest text the routine takes: its character counter was eight bits wide.
inline constexpr qsizetype maxLength = 255;

// Two upper-case hexadecimal digits per character. Refuses (nullopt) a text longer than
// maxLength or holding a character above 255, which could never be decoded to itself.
std::optional<QString> encode(QStringView plain);

// nullopt when a pair of characters is not a hexadecimal number; a final odd character is
// ignored.
std::optional<QString> decode(QStringView scrambled);

} // namespace Crypt
