/*
 * Builds the two kinds of archive source (a fixed program-folder file, or the opening card's file)
 * and turns a field value into text read from a record.
 */
#include "forms/ArchiveViews.h"

#include "archive/Record.h"
#include "forms/CardWindow.h"

ArchiveSource fixedArchive(const RecordSchema& schema, const char* fileName)
{
    return {&schema,
            [fileName](const Context& ctx, QWidget*) { return ctx.path(QLatin1String(fileName)); }};
}

ArchiveSource openersArchive(const RecordSchema& schema)
{
    return {&schema, [](const Context&, QWidget* opener) {
                const auto* card = qobject_cast<const CardWindow*>(opener);
                // An opener that is not a CardWindow, including a null opener, yields an empty
                // path.
                return card ? card->archivePath() : QString();
            }};
}

QString valueText(const FieldValue& value, const char* record)
{
    QString text = record::text(record, value.field);
    if (value.joined.isValid())
        text += QLatin1Char(' ') + record::text(record, value.joined);
    return text;
}
