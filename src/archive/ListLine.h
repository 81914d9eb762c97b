#pragma once

#include <QByteArrayView>
#include <QString>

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
    // The stored text trimmed, in full.
    LineBuilder& text(QByteArrayView stored);
    LineBuilder& literal(QLatin1StringView text);
    QString toString() const { return QString(reinterpret_cast<const QChar*>(m_chars), m_size); }

private:
    static constexpr qsizetype kCapacity = 2048;
    char16_t m_chars[kCapacity]; // left uninitialised: only the first m_size are read
    qsizetype m_size = 0;
};
