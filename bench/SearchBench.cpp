/*
 * Times the program's customer and fleet searches against an SQLite copy of the same archive and
 * against a plain read of the file, checking that both give the same lines and record numbers. It
 * also times loading one record into the customer card and filling and scrolling the result list.
 * Searches take the best of ten runs through bestSearch, with criteria built from a search view as
 * its window builds them. Widget figures end only once PaintCounter has seen the change painted.
 */
#include "SearchBench.h"

#include "Measure.h"
#include "QuietDoors.h"
#include "SqliteArchive.h"
#include "archive/Criteria.h"
#include "archive/RecordFile.h"
#include "archive/Search.h"
#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"
#include "customers/ClientiViews.h"
#include "fleet/FlottaViews.h"
#include "forms/ResultPanel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QListView>
#include <QScrollBar>

#include <cstdio>

namespace {

// The criteria of a search as its window reads them: every field, one filled in.
Criteria viewCriteria(const SearchView& view, const char* name, const QString& typed)
{
    Criteria criteria;
    // A criterion whose name matches gets the typed text and the others an empty string; with an
    // empty name none match, so every field is blank.
    for (const SearchCriterion& c : view.criteria)
        criteria.add(c.field, qstrcmp(c.name, name) == 0 ? typed : QString());
    return criteria;
}

// The best of ten runs of a search; the lines of the run before are freed outside the time.
double bestSearch(const std::function<FoundLines()>& search, FoundLines& found)
{
    double ms = 1e300;
    for (int i = 0; i < 10; ++i) {
        // Clearing found here frees the previous run's lines before the timer starts; only this
        // run's search and move into found are timed.
        found = {};
        QElapsedTimer t;
        t.start();
        found = search();
        ms = std::min(ms, double(t.nsecsElapsed()) / 1e6);
    }
    return ms;
}

// The archive copied with one write per record, unbuffered, as appends write it.
void copyRecordByRecord(const QString& from, const QString& to, int size)
{
    QFile out(to);
    // Unbuffered, so each out.write below goes to the file as its own write, one per record.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        qFatal("cannot write %s", qPrintable(to));
    // The callback copies one record of exactly size bytes and returns true for every record.
    RecordFile(from, size).scan([&](const char* record, qint64) {
        if (out.write(record, size) != size)
            qFatal("cannot write %s", qPrintable(to));
        return true;
    });
}

void sameLines(const FoundLines& ours, const FoundLines& theirs, const char* what)
{
    // Compares both the displayed lines and the record numbers behind them; any difference stops
    // the benchmark before a figure built on different work is reported.
    if (ours.lines != theirs.lines || ours.records != theirs.records)
        qFatal("%s: the archive and SQLite give different lines", what);
}

QByteArray figure(const QString& text)
{
    return text.toUtf8();
}

// Counts the paints of a widget, so a figure can wait for the first one after a change.
class PaintCounter final : public QObject {
public:
    // Parented to the widget, so it is destroyed with it, and installed as that widget's event
    // filter.
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

    // Runs the event loop until the widget was painted again.
    void waitForPaint(int before) const
    {
        // A change not painted within ten seconds stops the benchmark instead of waiting forever.
        const QDeadlineTimer deadline(10000);
        while (m_count == before) {
            if (deadline.hasExpired())
                qFatal("the list was not painted");
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        // Counts the paint but passes the event on, so the widget still paints.
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

} // namespace

void benchSearches(const QString& customers, const QString& folder, double plainReadMs)
{
    const SearchView& view = trovaClientiView();
    const QString database = folder + QStringLiteral("/clienti.sqlite");
    const SqliteArchive sqlite(database, customers, *view.source.schema, "clienti", view.line);
    // Read back from the disk by its own first query, as the archive by the program's scan.
    dropFromCache(database);
    // This untimed first query reads the database back from the disk, so the timed queries below
    // all see it cached.
    sqlite.search();

    FoundLines ours;
    FoundLines theirs;
    const Criteria name = viewCriteria(view, "txtCliente", QStringLiteral("rossi"));
    const double query = bestSearch([&] { return sqlite.search("txtCliente", "rossi"); }, theirs);
    const Criteria blank = viewCriteria(view, "", QString());
    const double table = bestSearch([&] { return sqlite.search(); }, theirs);

    // The archive as read back from the disk, then a copy written record by record as the
    // program's appends write it: the system keeps that one in small pieces, and each costs
    // the scan's mapping a page-table entry to make and to undo.
    const QString appended = folder + QStringLiteral("/ClientiAggiunti.pro");
    copyRecordByRecord(customers, appended, view.source.schema->size());
    // Runs the same figures on the original archive and on its record-by-record copy; how adds a
    // suffix to the copy's labels.
    for (const auto& [path, how] :
         {std::pair{customers, ""}, std::pair{appended, ", archive cached as appended"}}) {
        const RecordFile file(path, view.source.schema->size());
        const double search = bestSearch([&] { return findLines(file, name, view.line); }, ours);
        // Checks the lines from the last timed run against a fresh SQLite query for the same name.
        sameLines(ours, sqlite.search("txtCliente", "rossi"), "one criterion");
        const QByteArray one = figure(
            QStringLiteral("search, one criterion%1, %2 lines").arg(how).arg(ours.lines.size()));
        // Each search is reported twice: once against SQLite's equivalent query and once against
        // the plain read of the archive.
        report(one.constData(), search, query, "SQLite lower(cliente) LIKE '%rossi%'");
        report(one.constData(), search, plainReadMs, "plain read");

        const double every = bestSearch([&] { return findLines(file, blank, view.line); }, ours);
        sameLines(ours, sqlite.search(), "every line");
        const QByteArray all = figure(QStringLiteral("search, all criteria blank%1, %2 lines built")
                                          .arg(how)
                                          .arg(ours.lines.size()));
        report(all.constData(), every, table, "SQLite query without WHERE");
        report(all.constData(), every, plainReadMs, "plain read");
    }
}

void benchFleetSearches(const QString& vehicles, const QString& folder, double plainReadMs)
{
    const SearchView& view = trovaFlottaView();
    const QString database = folder + QStringLiteral("/flotta.sqlite");
    const SqliteArchive sqlite(database, vehicles, *view.source.schema, "flotta", view.line);
    // Read back from the disk by its own first query, as the fleet file by the program's scan.
    dropFromCache(database);
    sqlite.search();

    FoundLines ours;
    FoundLines theirs;
    const Criteria make = viewCriteria(view, "txtMarca", QStringLiteral("fiat"));
    const double query = bestSearch([&] { return sqlite.search("txtMarca", "fiat"); }, theirs);
    const Criteria blank = viewCriteria(view, "", QString());
    const double table = bestSearch([&] { return sqlite.search(); }, theirs);

    const RecordFile file(vehicles, view.source.schema->size());
    const double search = bestSearch([&] { return findLines(file, make, view.line); }, ours);
    // As in benchSearches, the last timed result must match SQLite's lines and records exactly.
    sameLines(ours, sqlite.search("txtMarca", "fiat"), "fleet, one criterion");
    const QByteArray one =
        figure(QStringLiteral("fleet search, one criterion, %1 lines").arg(ours.lines.size()));
    report(one.constData(), search, query, "SQLite lower(marca) LIKE '%fiat%'");
    report(one.constData(), search, plainReadMs, "plain read");

    const double every = bestSearch([&] { return findLines(file, blank, view.line); }, ours);
    sameLines(ours, sqlite.search(), "fleet, every line");
    const QByteArray all = figure(
        QStringLiteral("fleet search, all criteria blank, %1 lines built").arg(ours.lines.size()));
    report(all.constData(), every, table, "SQLite query without WHERE");
    report(all.constData(), every, plainReadMs, "plain read");
}

void benchDoubleClick(const QString& customers)
{
    manual::QuietContext doors;
    TfrmClienti card(doors.context);
    card.show();
    QCoreApplication::processEvents();
    const int size = kClienteSchema.size();
    const RecordFile file(customers, size);
    const qint64 last = file.count() - 1;
    const QByteArray first = file.read(0);

    // Each time from another record on the card, so every field really changes.
    double load = 1e300;
    // Each round first loads record 0 outside the time, then times a single load of the last
    // record; the minimum over the five rounds is kept.
    for (int i = 0; i < 5; ++i) {
        if (!card.loadRecord(1, first))
            qFatal("the card refused a record");
        QCoreApplication::processEvents();
        load = std::min(load, best(
                                  [&] {
                                      if (!card.loadRecord(last + 1, file.read(last)))
                                          qFatal("the card refused a record");
                                      QCoreApplication::processEvents();
                                  },
                                  1));
    }
    // Baseline: open, seek to the last record at last*size and read its size bytes, as the best of
    // the default five runs.
    const double plain = best([&] {
        QFile f(customers);
        QByteArray bytes(size, '\0');
        if (!f.open(QIODevice::ReadOnly) || !f.seek(last * size) ||
            f.read(bytes.data(), size) != size)
            qFatal("cannot read %s", qPrintable(customers));
    });
    std::printf("double-click load of the last line into the customer card: %.2fx (%.3f ms vs "
                "%.3f ms plain read of one record)\n",
                load / plain, load, plain);
    std::fflush(stdout);
}

void benchResultList(const QString& customers)
{
    const SearchView& view = trovaClientiView();
    const FoundLines every = findLines(RecordFile(customers, view.source.schema->size()),
                                       viewCriteria(view, "", QString()), view.line);
    // At most 100 lines; with fewer customers, the small figure uses them all.
    const qsizetype some = std::min<qsizetype>(100, every.lines.size());
    const FoundLines few{every.lines.first(some),
                         std::vector<qint64>(every.records.begin(), every.records.begin() + some)};

    manual::QuietContext doors;
    ResultPanel panel(doors.context, QStringLiteral("Riepilogo Clienti"));
    panel.resize(830, 460);
    panel.show();
    QListView* list = panel.list();
    const PaintCounter paints(list->viewport());
    // Waits for the first paint after show, so later waits count only the paints that the changes
    // cause.
    paints.waitForPaint(0);

    // Filled as the search window fills it, until the list is painted; then scrolled to the
    // last line and painted again.
    const auto show = [&](const FoundLines& found, double& filled, double& scrolled) {
        filled = scrolled = 1e300;
        for (int i = 0; i < 5; ++i) {
            // Emptied and scrolled to the top, then painted, so each timed fill starts from an
            // empty, painted list.
            panel.model()->clear();
            list->scrollToTop();
            paints.waitForPaint(paints.count());
            // Copied outside the timer because setLines takes the lines and records by move.
            QStringList lines = found.lines;
            std::vector<qint64> records = found.records;
            QElapsedTimer t;
            t.start();
            panel.model()->setLines(std::move(lines), std::move(records));
            paints.waitForPaint(paints.count());
            // The fill time runs until the list has painted after setLines, not just until the
            // model holds the lines.
            filled = std::min(filled, double(t.nsecsElapsed()) / 1e6);
            t.restart();
            list->scrollToBottom();
            paints.waitForPaint(paints.count());
            scrolled = std::min(scrolled, double(t.nsecsElapsed()) / 1e6);
        }
        // Only checked after the last round; a scroll bar short of its maximum means the scroll
        // timed something other than reaching the last line.
        if (list->verticalScrollBar()->value() != list->verticalScrollBar()->maximum())
            qFatal("the list did not reach its last line");
    };
    double filled = 0, scrolled = 0, fewFilled = 0, fewScrolled = 0;
    show(few, fewFilled, fewScrolled);
    show(every, filled, scrolled);
    const QByteArray fill = figure(
        QStringLiteral("result list of %1 lines filled and painted").arg(every.lines.size()));
    // Both figures are ratios to the same steps run on the 100-line result.
    report(fill.constData(), filled, fewFilled, "for 100 lines");
    const QByteArray end = figure(
        QStringLiteral("result list of %1 lines scrolled to the end").arg(every.lines.size()));
    report(end.constData(), scrolled, fewScrolled, "for 100 lines");
}
