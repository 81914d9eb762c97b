#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Scrambles the access password so that the password file does not show it in plain text.
// This is no encryption: anyone with the program can read the password back. The routine
// works on the Windows-1252 bytes of the password, one byte per character.
namespace Crypt {

// The longest text the routine takes: its character counter was eight bits wide.
inline constexpr qsizetype maxLength = 255;

// Two upper-case hexadecimal digits per character. Refuses (nullopt) a text longer than
// maxLength or holding a character outside Windows-1252, which could never be decoded to
// itself.
std::optional<QString> encode(QStringView plain);

// The Windows-1252 text of the bytes; nullopt when a pair of characters is not a hexadecimal
// number. A final odd character is ignored.
std::optional<QString> decode(QStringView scrambled);

} // namespace Crypt
