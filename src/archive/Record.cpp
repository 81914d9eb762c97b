/*
 * Reads and writes text fields inside a record's raw bytes, each a length byte at the field's
 * offset followed by capacity bytes. text and setText convert between those Windows-1252 bytes and
 * QString, and yesNo and setYesNo store a boolean as one of two fixed texts.
 */
#include "archive/Record.h"

#include "archive/Cp1252.h"
#include "archive/Text.h"

#include <cstring>

namespace record {

QString text(const char* record, FieldRef field)
{
    return cp1252::decode(trimControls(rawText(record, field)));
}

void setText(char* record, FieldRef field, QStringView value)
{
    QByteArray bytes = cp1252::encode(trimControls(value));
    if (bytes.size() > field.capacity)
        bytes.truncate(field.capacity);
    char* at = record + field.offset;
    // "Rossi" in a field of capacity 10 is stored as 5, the five bytes, then five zero bytes.
    at[0] = static_cast<char>(bytes.size());
    std::memcpy(at + 1, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::memset(at + 1 + bytes.size(), 0, static_cast<std::size_t>(field.capacity - bytes.size()));
}

std::optional<bool> yesNo(const char* record, FieldRef field)
{
    const QByteArrayView raw = rawText(record, field);
    // These bytes are what setYesNo writes for true; an empty or any other text gives no value.
    if (raw == QByteArrayView("S\xEC", 2))
        return true;
    if (raw == QByteArrayView("No", 2))
        return false;
    return std::nullopt;
}

void setYesNo(char* record, FieldRef field, bool value)
{
    setText(record, field, value ? u"S\u00EC" : u"No");
}

} // namespace record
