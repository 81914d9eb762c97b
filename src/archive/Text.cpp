/*
 * Text helpers shared by the program's windows. Lengths and cuts walk UTF-16 units and treat a
 * high surrogate followed by a low one as one character.
 */
#include "archive/Text.h"

QString twoSentences(QStringView first, QStringView second)
{
    QString text = first.toString();
    text += QStringLiteral("\n\r\n\r");
    text += second;
    return text;
}

QString trimControls(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= 32)
        ++b;
    while (e > b && text[e - 1].unicode() <= 32)
        --e;
    return text.mid(b, e - b).toString();
}

QString asciiUpper(QStringView text)
{
    QString out = text.toString();
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return out;
}

QString shortDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

namespace {

bool isPairAt(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

} // namespace

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    // The loop's own increment plus the extra one step over both halves of a pair: 'a' followed by
    // an emoji is three units and counts 2.
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (isPairAt(text, i))
            ++i;
    return count;
}

QStringView firstCharacters(QStringView text, qsizetype n)
{
    qsizetype i = 0;
    // With n = 1 on an emoji followed by 'b', the pair moves i to 1 and the loop moves it to 2, so
    // both units are kept.
    for (qsizetype count = 0; i < text.size() && count < n; ++i, ++count)
        if (isPairAt(text, i))
            ++i;
    return text.first(i);
}
