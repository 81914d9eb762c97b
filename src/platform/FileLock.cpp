#include "platform/FileLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>

#include <sys/file.h>
#endif

namespace {

bool tryLock(QFile& file, bool exclusive)
{
#ifdef Q_OS_WIN
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    OVERLAPPED ov = {};
    DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    return LockFileEx(h, flags, 0, MAXDWORD, MAXDWORD, &ov);
#else
    int rc;
    do {
        rc = ::flock(file.handle(), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
#endif
}

} // namespace

bool lockFile(QFile& file, bool exclusive, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!tryLock(file, exclusive)) {
        if (timer.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}

void unlockFile(QFile& file)
{
#ifdef Q_OS_WIN
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    OVERLAPPED ov = {};
    UnlockFileEx(h, 0, MAXDWORD, MAXDWORD, &ov);
#else
    ::flock(file.handle(), LOCK_UN);
#endif
}

#ifdef Q_OS_WIN
void populateMapping(const void* address, long long length)
{
    WIN32_MEMORY_RANGE_ENTRY range{const_cast<void*>(address), SIZE_T(length)};
    PrefetchVirtualMemory(GetCurrentProcess(), 1, &range, 0);
}
#else
#include <sys/mman.h>
#include <unistd.h>

void populateMapping(const void* address, long long length)
{
#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22
#endif
    const long page = ::sysconf(_SC_PAGESIZE);
    const auto start = reinterpret_cast<quintptr>(address) & ~quintptr(page - 1);
    const auto end = reinterpret_cast<quintptr>(address) + quintptr(length);
    // Older kernels answer EINVAL; the scan then faults page by page as before.
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_READ);
}
#endif
