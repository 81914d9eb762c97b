#pragma once

#include "archive/RecordSchema.h"
#include "report/ReportDocument.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

struct Context;
class QWidget;

enum class CardOutput { Print, Preview, Pdf };

// Caption and value of each printed row, top to bottom.
using CardRows = QList<std::pair<QString, QString>>;

inline constexpr int cardRowCount = 24;

// One row of a card's printout table. The value is a pattern in which each {control} stands
// for the trimmed text of that field of the card ("Sì" or "No" for a check box).
struct PrintoutRow {
    const char* caption;
    const char* value;
};

// The field names a value pattern refers to.
QStringList printoutFields(const char* pattern);

// Whether every {name} of the rows is a field of the record, for a static_assert beside a table.
constexpr bool printoutNamesKnown(const RecordSchema& schema, std::span<const PrintoutRow> rows)
{
    for (const PrintoutRow& row : rows) {
        const std::string_view value = row.value;
        for (std::size_t at = value.find('{'); at != std::string_view::npos;
             at = value.find('{', at)) {
            const std::size_t close = value.find('}', at);
            if (close == std::string_view::npos ||
                schema.indexOf(value.substr(at + 1, close - at - 1)) < 0)
                return false;
            at = close + 1;
        }
    }
    return true;
}

// The text of a field of the card, by control name.
using FieldText = std::function<QString(const char* controlName)>;

// Fills a value pattern with the trimmed texts of the fields it names.
QString fillPrintoutValue(const char* pattern, const FieldText& field);

// The rows of a printout table, from the fields on screen.
CardRows printoutRows(std::span<const PrintoutRow> table, const FieldText& field);

// The card layout repScheda: one A4 portrait page of 24 caption and value rows under a title.
ReportDocument cardLayout();

// Replaces every text of the layout: title, the 24 rows (missing rows stay empty) and the
// print date line.
void fillCard(ReportDocument& card, const QString& title, const CardRows& rows,
              const QDateTime& now);

// Print, preview or PDF of a card. The PDF goes to the program folder under pdfName, replacing
// an older file, and is offered for opening; a file that cannot be written is reported.
void printCard(Context& ctx, QWidget* owner, CardOutput mode, const QString& title,
               const CardRows& rows, const QString& pdfName);
