// rotavia-bench: figures of the program's hot paths, each as a ratio against a baseline measured
// in the same run on the same data. Usage: rotavia-bench [--records N]
#include "../tools/QuietDoors.h"
#include "ExportBench.h"
#include "Generator.h"
#include "Measure.h"
#include "SearchBench.h"
#include "WarehouseBench.h"
#include "archive/Record.h"
#include "archive/RecordFile.h"
#include "customers/ClienteLine.h"
#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"
#include "fleet/AllegaExcel.h"
#include "fleet/AutomezzoRecord.h"
#include "fleet/CostiRecord.h"
#include "forms/CardPrintout.h"
#include "forms/ListReport.h"
#include "forms/ResultPanel.h"
#include "report/ReportRenderer.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Writing the same number of bytes to a file, the least a document of that size costs.
double plainWrite(const QString& path, qint64 size)
{
    const QByteArray bytes(size, 'x');
    return best([&] {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != size)
            qFatal("cannot write %s", qPrintable(path));
    });
}

// The same read done by `cat FILE > /dev/null`, process start included.
double catRead(const QString& path)
{
    return best([&] {
        QProcess cat;
        cat.setStandardOutputFile(QProcess::nullDevice());
        cat.start(QStringLiteral("cat"), {path});
        if (!cat.waitForFinished(60000) || cat.exitCode() != 0)
            qFatal("cat failed on %s", qPrintable(path));
    });
}

constexpr QByteArrayView kSurname("Rossi");

} // namespace

void benchCostSheet();

int main(int argc, char* argv[])
{
    // The report engine lays out text with the GUI's fonts; no window is shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int records = 100000;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--records"));
        at >= 0 && at + 1 < args.size())
        records = args[at + 1].toInt();

    QTemporaryDir dir;
    const QString customers = dir.filePath(QStringLiteral("Clienti.pro"));
    generateCustomers(customers, records);
    // As after a restart, the archive is on the disk and the program's first scan reads it
    // back, as the first search of the day does.
    dropFromCache(customers);
    RecordFile(customers, kClienteSchema.size()).scan([](const char*, qint64) { return true; });

    const double read = plainRead(customers);
    qsizetype total = 0;
    const double scan = best([&] {
        RecordFile(customers, kClienteSchema.size())
            .scan(
                [&](const char* rec, int) {
                    total += clienteLine(rec).size();
                    return true;
                },
                lineFields(kClienteLine));
    });
    report("customer scan with search lines", scan, read, "plain read");
    report("customer scan with search lines", scan, catRead(customers), "cat FILE > /dev/null");

    // A search: a name tested on the stored bytes, lines built only for the records it finds.
    const FieldRef name = kClienteSchema.ref("txtCliente");
    qsizetype found = 0;
    const double search = best([&] {
        found = 0;
        RecordFile(customers, kClienteSchema.size())
            .scan(
                [&](const char* rec, int) {
                    const QByteArrayView stored = record::rawText(rec, name);
                    if (stored.indexOf(kSurname) >= 0)
                        found += clienteLine(rec).size() > 0;
                    return true;
                },
                std::span<const FieldRef>(&name, 1));
    });
    const QByteArray searchFigure =
        QStringLiteral("customer scan matching a surname, %1 lines").arg(found).toUtf8();
    report(searchFigure.constData(), search, read, "plain read");

    benchSearches(customers, dir.path(), read);

    // The fleet, as many vehicles as customers, read back from the disk the same way.
    const QString vehicles = dir.filePath(QString::fromLatin1(kFlottaFile));
    generateVehicles(vehicles, records);
    dropFromCache(vehicles);
    RecordFile(vehicles, kAutomezzoSchema.size()).scan([](const char*, qint64) { return true; });
    benchFleetSearches(vehicles, dir.path(), plainRead(vehicles));

    benchWarehouse(dir.path(), records);

    benchDoubleClick(customers);
    benchResultList(customers);
    benchExport(customers, read);

    // The customer card as PDF, filled from the first record.
    const QByteArray first = RecordFile(customers, kClienteSchema.size()).read(0);
    const QString cardPdf = dir.filePath(QStringLiteral("Cliente.pdf"));
    const auto field = [&](const char* name) {
        return record::text(first, kClienteSchema.ref(name));
    };
    const double card = best([&] {
        ReportDocument doc = cardLayout();
        fillCard(doc, QString::fromUtf8(clientiCard().printout.title),
                 printoutRows(clientiCard().printout.rows, field), QDateTime::currentDateTime());
        if (!writeReportPdf(doc, cardPdf))
            qFatal("cannot write the card PDF");
    });
    const qint64 cardSize = QFileInfo(cardPdf).size();
    const QByteArray cardFigure =
        QStringLiteral("customer card PDF, %1 KB").arg(cardSize / 1024.0, 0, 'f', 1).toUtf8();
    report(cardFigure.constData(), card,
           plainWrite(dir.filePath(QStringLiteral("plain.bin")), cardSize),
           "plain write of as many bytes");

    // The list report of 10 000 search lines.
    QStringList lines;
    RecordFile(customers, kClienteSchema.size()).scan([&](const char* rec, int index) {
        lines << clienteLine(rec);
        return index + 1 < 10000;
    });
    const QString listPdf = dir.filePath(QStringLiteral("Lista.pdf"));
    const double list = best(
        [&] {
            if (!writeReportPdf(
                    listReport(QStringLiteral("Riepilogo Clienti"), lines, QDate::currentDate()),
                    listPdf))
                qFatal("cannot write the list PDF");
        },
        2);
    const qint64 listSize = QFileInfo(listPdf).size();
    const QByteArray listFigure = QStringLiteral("list report PDF of %1 lines, %2 KB")
                                      .arg(lines.size())
                                      .arg(listSize / 1024.0, 0, 'f', 0)
                                      .toUtf8();
    report(listFigure.constData(), list,
           plainWrite(dir.filePath(QStringLiteral("plain.bin")), listSize),
           "plain write of as many bytes");

    // One durable save: a customer appended and on the disk, against the same write left to
    // the system's cache.
    const int saves = 50;
    const QByteArray customer = RecordFile(customers, kClienteSchema.size()).read(0);
    const QString savesFile = dir.filePath(QStringLiteral("Salvataggi.pro"));
    const double durable = best(
        [&] {
            QFile::remove(savesFile);
            RecordFile file(savesFile, kClienteSchema.size());
            for (int i = 0; i < saves; ++i)
                file.append(customer);
        },
        3);
    const double cached = best(
        [&] {
            QFile f(savesFile);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                qFatal("cannot write %s", qPrintable(savesFile));
            for (int i = 0; i < saves; ++i)
                f.write(customer), f.flush();
        },
        3);
    std::printf("one durable save of a customer: %.2fx (%.3f ms vs %.3f ms for a write left to "
                "the cache)\n",
                durable / cached, durable / saves, cached / saves);
    benchCostSheet();
    return total > 0 ? 0 : 1;
}

// The cost sheet of a vehicle with 10 000 costs: opening it fills the list and the exact total.
void benchCostSheet()
{
    manual::QuietContext quiet;
    const QStringList reasons = {"Tagliando",
                                 "Cambio olio e filtri",
                                 "Gomme invernali",
                                 "Revisione",
                                 "Carrozzeria: paraurti anteriore",
                                 "Lavaggio"};
    const QStringList people = {"Rossi Mario", "Autosalone", "Bianchi Luca", "Verdi Anna"};
    const int costs = 10000;
    QByteArray file;
    QByteArray rec(kCostoSchema.size(), '\0');
    for (int i = 0; i < costs; ++i) {
        const auto set = [&](const char* name, const QString& value) {
            record::setText(rec.data(), kCostoSchema.ref(name), value);
        };
        set("txtData", QDate(2020, 1, 1).addDays(i % 2000).toString(QStringLiteral("dd/MM/yyyy")));
        set("txtCausale", reasons[i % reasons.size()]);
        set("txtPagatore", people[i % people.size()]);
        set("txtBeneficiario", people[(i + 1) % people.size()]);
        set("txtImporto",
            QStringLiteral("%1,%2").arg(10 + i % 990).arg(i % 100, 2, 10, QChar(u'0')));
        file += rec;
    }
    const QString path = quiet.context.path(costFileName(1));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        qFatal("cannot write %s", qPrintable(path));
    out.close();

    const QString title = QStringLiteral("Fiat Panda con targa AB123CD");
    const auto open = [&](qint64 vehicle) {
        return best([&] {
            TfrmAllegaExcel sheet(quiet.context, nullptr, vehicle, title);
            sheet.show();
            if (sheet.results()->model()->rowCount() != (vehicle == 1 ? costs : 0))
                qFatal("the cost sheet did not list its costs");
        });
    };
    const double full = open(1);
    const double empty = open(2);
    report("cost sheet opened over 10000 costs", full, plainRead(path), "plain read");
    report("cost sheet opened over 10000 costs", full, empty, "the same sheet without costs");
}
