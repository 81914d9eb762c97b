#pragma once

#include "report/ReportDocument.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct Context;
class QWidget;

// The list report: the lines of a search or list window under a title, on A4 landscape pages,
// with the print date once after the data.
ReportDocument listReport(const QString& title, const QStringList& lines, const QDate& today);

// Prints the list through the print dialog.
void printList(Context& ctx, QWidget* owner, const QString& title, const QStringList& lines);
