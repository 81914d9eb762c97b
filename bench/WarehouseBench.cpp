/*
 * Measures three warehouse windows: the inventory of every article, the inventory of the type
 * "gomme", and the low-stock list. The archive is generated, dropped from the cache and read back
 * once before the plain read is timed. Each window's lines must equal SQLite's lines for the same
 * query before its figures are reported against the plain read and against SQLite. The inventory
 * is compared with SQLite producing its lines and then the total of valore, because the window
 * lists and adds up. The low-stock list is compared with SQLite producing its lines alone.
 */
#include "WarehouseBench.h"

#include "Generator.h"
#include "Measure.h"
#include "QuietDoors.h"
#include "SqliteArchive.h"
#include "archive/RecordFile.h"
#include "forms/ResultPanel.h"
#include "summaries/Riepilogo.h"
#include "warehouse/ArticoloLine.h"
#include "warehouse/ArticoloRecord.h"
#include "warehouse/Sottoscorta.h"

#include <array>

namespace {

// The inventory's line for SQLite, whose literals are Windows-1252: 0x80 is "€".
constexpr std::array<LinePiece, 9> kInventarioSql{{
    piece::column(kArticoloSchema.at("txtCodice"), 30),
    piece::text("  "),
    piece::column(kArticoloSchema.at("txtMarca"), kArticoloSchema.at("txtModello"), 40),
    piece::text("  Costo: \x80 "),
    piece::column(kArticoloSchema.at("txtCosto"), 12),
    piece::text("  Giacenza: "),
    piece::column(kArticoloSchema.at("txtGiacenza"), 12),
    piece::text("  Valore: \x80 "),
    piece::full(kArticoloSchema.at("txtValore")),
}};

// What a comma decimal is to SQLite.
QByteArray number(const char* column)
{
    // number("valore") gives "CAST(replace(valore, ',', '.') AS REAL)", so a stored "12,50" is
    // compared and added as 12.5.
    return QByteArray("CAST(replace(") + column + ", ',', '.') AS REAL)";
}

void sameLines(const QStringList& ours, const FoundLines& theirs, const char* what)
{
    // Lines must match in both count and order; any difference ends the program before a figure is
    // reported.
    if (ours != theirs.lines)
        qFatal("%s: the window and SQLite give different lines", what);
}

// The best of five openings of a window that lists as it is shown; its lines of the last.
template <class Open> double timeWindow(Open open, QStringList& lines)
{
    // lines keeps what the last opening listed, for sameLines to compare.
    return best([&] { lines = open(); });
}

} // namespace

void benchWarehouse(const QString& folder, int articles)
{
    manual::QuietContext quiet;
    const QString path = quiet.context.path(QLatin1String(kMagazzinoFile));
    generateArticles(path, articles);
    // As after a restart: on the disk, read back by the program's first listing.
    dropFromCache(path);
    // A scan that visits every record and keeps nothing reads the archive back into the cache
    // after the drop.
    RecordFile(path, kArticoloSchema.size()).scan([](const char*, qint64) { return true; });
    const double read = plainRead(path);

    const QString database = folder + QStringLiteral("/magazzino.sqlite");
    const SqliteArchive inventorySql(database, path, kArticoloSchema, "magazzino", kInventarioSql);
    dropFromCache(database);
    // A first untimed query reads the freshly dropped database back from the disk, so the timed
    // queries start warm.
    inventorySql.search();

    const auto inventory = [&](const QString& asked) {
        TfrmRiepilogo w(quiet.context, nullptr, asked);
        w.show();
        return w.results()->model()->lines();
    };
    QStringList ours;
    // An empty string asks the inventory window for every article.
    const double all = timeWindow([&] { return inventory(QString()); }, ours);
    sameLines(ours, inventorySql.search(), "inventory, every article");
    const QByteArray total = "SELECT total(" + number("valore") + ") FROM magazzino";
    // The lines and then the total, as the window lists and adds up.
    qint64 sink = 0;
    const auto linesAndTotal = [&](const QByteArray& condition) {
        const FoundLines found =
            condition.isEmpty() ? inventorySql.search() : inventorySql.where(condition);
        const QByteArray where = condition.isEmpty() ? QByteArray() : " WHERE " + condition;
        // sink keeps each line count and total in use, and the check at the end requires it to be
        // non-zero. With the gomme condition the total query is "SELECT total(...) FROM magazzino
        // WHERE trim(tipologia) <> '' AND ...".
        sink += found.lines.size() + qint64(inventorySql.number(total + where));
    };
    const double allSql = best([&] { linesAndTotal({}); });
    const QByteArray allFigure = QStringLiteral("article inventory window, every article, %1 lines")
                                     .arg(ours.size())
                                     .toUtf8();
    report(allFigure.constData(), all, read, "plain read");
    report(allFigure.constData(), all, allSql, "SQLite lines and total without WHERE");

    // Takes articles whose trimmed type is not empty and holds "gomme" in any case.
    const QByteArray gomme = "trim(tipologia) <> '' AND lower(trim(tipologia)) LIKE '%gomme%'";
    const double type = timeWindow([&] { return inventory(QStringLiteral("gomme")); }, ours);
    sameLines(ours, inventorySql.where(gomme), "inventory of one type");
    const double typeSql = best([&] { linesAndTotal(gomme); });
    const QByteArray typeFigure =
        QStringLiteral("article inventory window, type gomme, %1 lines").arg(ours.size()).toUtf8();
    report(typeFigure.constData(), type, read, "plain read");
    report(typeFigure.constData(), type, typeSql, "SQLite lines and total, lower(tipologia) LIKE");

    // A second database, with the same table name in its own file, is built with the low-stock
    // window's line, so its rows compare with that window.
    const SqliteArchive lowStockSql(folder + QStringLiteral("/sottoscorta.sqlite"), path,
                                    kArticoloSchema, "magazzino", kArticoloLine);
    // Stock is compared numerically after the comma is made a point, so "3,0" is at or below
    // "5,0".
    const QByteArray runningOut = number("giacenza") + " <= " + number("sottoscorta");
    // An untimed warm-up, as for the inventory database.
    lowStockSql.where(runningOut);
    const double low = timeWindow(
        [&] {
            TfrmSottoscorta w(quiet.context, nullptr);
            w.show();
            return w.results()->model()->lines();
        },
        ours);
    sameLines(ours, lowStockSql.where(runningOut), "low-stock list");
    // The low-stock query has no total, so only its lines are timed; nothing here adds to sink.
    const double lowSql = best([&] { lowStockSql.where(runningOut); });
    const QByteArray lowFigure =
        QStringLiteral("low-stock list window, %1 lines").arg(ours.size()).toUtf8();
    report(lowFigure.constData(), low, read, "plain read");
    report(lowFigure.constData(), low, lowSql, "SQLite lines, giacenza <= sottoscorta");
    if (sink == 0)
        qFatal("SQLite listed nothing");
}
