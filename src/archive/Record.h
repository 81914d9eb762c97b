#pragma once

#include "archive/RecordSchema.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// text[N] and yes/no fields inside a record's bytes.
namespace record {

// The stored bytes of a text, a length byte above the capacity read as the capacity. Inline:
// a scan calls it for every field of every record.
inline QByteArrayView rawText(const char* record, FieldRef field)
{
    const int stored = static_cast<unsigned char>(record[field.offset]);
    return QByteArrayView(record + field.offset + 1,
                          stored < field.capacity ? stored : field.capacity);
}
// The text trimmed of codes of 32 or less, as a window shows it.
QString text(const char* record, FieldRef field);
// Trims, converts to Windows-1252 ("?" for what it cannot hold), cuts to the capacity, and
// zeroes the bytes after the text.
void setText(char* record, FieldRef field, QStringView value);

// "Sì" is true, "No" false, anything else has no value.
std::optional<bool> yesNo(const char* record, FieldRef field);
void setYesNo(char* record, FieldRef field, bool value);

inline QString text(const QByteArray& record, FieldRef field)
{
    return text(record.constData(), field);
}

} // namespace record
