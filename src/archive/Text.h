#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

// The text rules of the whole program: casing and trimming touch ASCII and control codes only.

// The program's short date, dd/mm/yyyy, whatever the system's.
QString shortDate(const QDate& date);

// Upper case of the ASCII letters only; accented and other characters stay as they are.
QString asciiUpper(QStringView text);

// Removes leading and trailing characters with a code of 32 or less.
QString trimControls(QStringView text);
// Inline: a scan trims every column of every line it builds.
inline QByteArrayView trimControls(QByteArrayView bytes)
{
    qsizetype b = 0, e = bytes.size();
    while (b < e && static_cast<unsigned char>(bytes[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 32)
        --e;
    return bytes.sliced(b, e - b);
}

// A message of two sentences as the program's boxes show it: the second after an empty line,
// the lines ending LF CR.
QString twoSentences(QStringView first, QStringView second);

// Lengths count characters, not UTF-16 units: a surrogate pair (an emoji, say) is one.
qsizetype characterCount(QStringView text);
// The first n characters; a surrogate pair is never split.
QStringView firstCharacters(QStringView text, qsizetype n);
