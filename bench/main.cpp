// rotavia-bench: figures of the program's hot paths, each as a ratio against a baseline measured
// in the same run on the same data. Usage: rotavia-bench [--records N]
#include "Generator.h"

#include "archive/RecordFile.h"
#include "customers/ClienteLine.h"
#include "customers/ClienteRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The best of a few runs, in milliseconds.
double best(const std::function<void()>& run, int times = 5)
{
    double ms = 1e300;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms = std::min(ms, double(t.nsecsElapsed()) / 1e6);
    }
    return ms;
}

void report(const char* figure, double ms, double baseMs, const char* baseline)
{
    std::printf("%s: %.2fx (%.1f ms vs %.1f ms %s)\n", figure, ms / baseMs, ms, baseMs, baseline);
    std::fflush(stdout);
}

// A plain sequential read of the whole file into a 128 KiB buffer.
double plainRead(const QString& path)
{
    return best([&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        static char buffer[128 * 1024];
        qint64 sum = 0;
        for (qint64 got; (got = f.read(buffer, sizeof buffer)) > 0;)
            sum += buffer[got - 1];
        if (sum == 42)
            std::puts("");
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int records = 100000;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--records"));
        at >= 0 && at + 1 < args.size())
        records = args[at + 1].toInt();

    QTemporaryDir dir;
    const QString customers = dir.filePath(QStringLiteral("Clienti.pro"));
    generateCustomers(customers, records);

    const double read = plainRead(customers);
    qsizetype total = 0;
    const double scan = best([&] {
        RecordFile(customers, kClienteSchema.size()).scan([&](const char* rec, int) {
            total += clienteLine(rec).size();
            return true;
        });
    });
    report("customer scan with search lines", scan, read, "plain read");
    return total > 0 ? 0 : 1;
}
