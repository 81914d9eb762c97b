#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Windows-1252, the character set of every file the program writes.
namespace cp1252 {

// A character the set cannot hold becomes "?" (one per character, also outside the BMP).
QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);
char16_t toUnicode(unsigned char byte);

} // namespace cp1252

// Removes leading and trailing characters with a code of 32 or less.
QString trimControls(QStringView text);
QByteArrayView trimControls(QByteArrayView bytes);
