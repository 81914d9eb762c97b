#pragma once

#include "report/ReportDocument.h"

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// One object placed on a page; for the data memo, the run of its lines that this page holds.
struct PlacedObject {
    const ReportObject* object = nullptr;
    QPointF offset; // mm, added to the object's own place
    int firstLine = 0;
    int lineCount = 0;
};
using ReportPage = QList<PlacedObject>;

// The pages of a prepared report: the objects of every page, then the bands flowing down.
QList<ReportPage> layoutPages(const ReportDocument& doc);

// A4 in the document's orientation with no margins, so painting starts at the paper corner.
QPageLayout reportPageLayout(const ReportDocument& doc);

// Paints every page on a device set to reportPageLayout() whose origin is the paper corner
// (a printer with full page on, a PDF writer). The painter must be active on that device.
void paintReport(const ReportDocument& doc, QPainter& painter, QPagedPaintDevice& device);

// The finished PDF file, document information included.
QByteArray reportPdf(const ReportDocument& doc);

// Writes the PDF through writeFileSafely(), so a failure leaves an older file whole.
bool writeReportPdf(const ReportDocument& doc, const QString& path, QString* error = nullptr);

// The font the engine asks for: the family by name, so the system can put a metric-compatible
// face in place of a missing one.
QFont reportFont(const ReportObject& o);
