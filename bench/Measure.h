#pragma once

// What every figure of the benchmark shares: the best of a few runs, the printed ratio, and the
// plain read of a file that most figures are measured against.

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

// The best of a few runs, in milliseconds.
inline double best(const std::function<void()>& run, int times = 5)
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

inline void report(const char* figure, double ms, double baseMs, const char* baseline)
{
    std::printf("%s: %.2fx (%.1f ms vs %.1f ms %s)\n", figure, ms / baseMs, ms, baseMs, baseline);
    std::fflush(stdout);
}

// A plain sequential read of the whole file into a 128 KiB buffer.
inline double plainRead(const QString& path)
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

// Writes the file through to the disk and drops it from the system's cache, as a restart
// would: the next read fetches it from the disk. Where the system cannot, it stays cached.
inline void dropFromCache(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}
