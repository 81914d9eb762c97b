#pragma once

#include "report/ReportDocument.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <utility>

struct Context;
class QWidget;

enum class CardOutput { Print, Preview, Pdf };

// Caption and value of each printed row, top to bottom.
using CardRows = QList<std::pair<QString, QString>>;

inline constexpr int cardRowCount = 24;

// One row of a card's printout table. The value is a pattern in which each {control} stands
// for the trimmed text of that field of the card.
struct PrintoutRow {
    const char* caption;
    const char* value;
};

// The text of a field of the card, by control name.
using FieldText = std::function<QString(const char* controlName)>;

// Fills a value pattern with the trimmed texts of the fields it names.
QString fillPrintoutValue(const char* pattern, const FieldText& field);

// The rows of a printout table, from the fields on screen.
template <std::size_t N>
CardRows printoutRows(const std::array<PrintoutRow, N>& table, const FieldText& field)
{
    CardRows rows;
    for (const auto& row : table)
        rows.append({QString::fromUtf8(row.caption), fillPrintoutValue(row.value, field)});
    return rows;
}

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
