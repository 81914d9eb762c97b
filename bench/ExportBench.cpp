/*
 * Times the customer export in four steps, each the best of three runs: filling the export grid
 * from the archive, building the spreadsheet document from that grid, writing it through
 * writeFileSafely beside a plain QFile write, and opening the export window on a copy of the
 * archive. The grid from the first step gives the row count the window must show.
 */
#include "ExportBench.h"

#include "../tools/QuietDoors.h"
#include "Measure.h"
#include "customers/ClientiViews.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTableView>

#include <cstdio>

void benchExport(const QString& customers, double plainReadMs)
{
    const ExportView& view = expClientiView();
    SheetCells cells;
    // The lambda reassigns cells on every run, so the printed counts and the final row check use
    // the last run's grid.
    const double fill = best([&] { cells = exportCells(view, customers); }, 3);
    const QByteArray fillFigure = QStringLiteral("export grid of %1 customers x %2 columns filled")
                                      .arg(cells.rows())
                                      .arg(cells.columns())
                                      .toUtf8();
    report(fillFigure.constData(), fill, plainReadMs, "plain read of the archive");

    QList<SheetHeader> headers;
    for (const ExportColumn& c : view.columns)
        headers.append({QString::fromUtf8(c.fileHeader), c.fileWidth});
    QByteArray document;
    const double build = best(
        [&] {
            document = spreadsheetDocument(QStringLiteral("Riepilogo Clienti"), headers, cells);
        },
        3);
    const double mb = double(document.size()) / 1e6;
    // Throughput is in decimal megabytes per second from a time in milliseconds: 12 MB built in 60
    // ms prints 200 MB/s.
    std::printf("spreadsheet file of %.1f MB built: %.0f MB/s (%.1f ms)\n", mb, mb / build * 1e3,
                build);

    const QString path = QFileInfo(customers).dir().filePath(QStringLiteral("Clienti.xls"));
    const double written = best(
        [&] {
            if (!writeFileSafely(path, document))
                qFatal("cannot write %s", qPrintable(path));
        },
        3);
    // Writes the same bytes to a sibling file with a plain QFile write, as the comparison for the
    // time above.
    const double plain = best(
        [&] {
            QFile f(path + QStringLiteral(".plain"));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                f.write(document) != document.size())
                qFatal("cannot write the plain copy");
        },
        3);
    std::printf("spreadsheet file built and written to the disk: %.0f MB/s (%.1f ms; a plain "
                "write left to the cache %.1f ms)\n",
                mb / (build + written) * 1e3, build + written, plain);

    // What the user waits for: the window shown with its grid, first rows painted.
    manual::QuietContext quiet;
    QFile::copy(customers, quiet.context.path(QStringLiteral("Clienti.pro")));
    const double shown = best(
        [&] {
            TfrmExpClienti w(quiet.context, nullptr);
            w.show();
            w.grid()->viewport()->repaint();
            // A row count other than the grid's stops the benchmark, so a window that shows fewer
            // customers never reports a time.
            if (w.grid()->model()->rowCount() != cells.rows())
                qFatal("the export window lost rows");
        },
        3);
    report("export window opened on every customer, grid painted", shown, plainReadMs,
           "plain read of the archive");
}
