#include "platform/FileLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>

#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

thread_local LockWaitNotice* t_notice = nullptr;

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

LockWaitNotice::LockWaitNotice(std::function<void(bool)> notice)
    : m_notice(std::move(notice)), m_outer(t_notice)
{
    t_notice = this;
}

LockWaitNotice::~LockWaitNotice()
{
    t_notice = m_outer;
}

bool lockFile(QFile& file, bool exclusive, int timeoutMs)
{
    if (tryLock(file, exclusive))
        return true;
    const LockWaitNotice* notice = t_notice;
    if (notice)
        notice->tell(true);
    QElapsedTimer timer;
    timer.start();
    bool locked = false;
    while (!(locked = tryLock(file, exclusive)) && timer.elapsed() < timeoutMs)
        QThread::msleep(10);
    if (notice)
        notice->tell(false);
    return locked;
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

bool syncFile(QFileDevice& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
    int rc;
    do {
        rc = ::fdatasync(file.handle());
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
#endif
}

#ifdef Q_OS_WIN
void populateMapping(const void* address, long long length)
{
    WIN32_MEMORY_RANGE_ENTRY range{const_cast<void*>(address), SIZE_T(length)};
    PrefetchVirtualMemory(GetCurrentProcess(), 1, &range, 0);
}

// A mapped file cannot shrink on Windows.
ShrinkGuard::ShrinkGuard(const void*, long long) {}
ShrinkGuard::~ShrinkGuard() = default;
bool ShrinkGuard::faulted() const
{
    return false;
}
#else
void populateMapping(const void* address, long long length)
{
#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22
#endif
    const long page = ::sysconf(_SC_PAGESIZE);
    const auto start = reinterpret_cast<quintptr>(address) & ~quintptr(page - 1);
    const auto end = reinterpret_cast<quintptr>(address) + quintptr(length);
    // A file that this mapping reads from the disk then comes in 2 MiB pieces, which every
    // later scan maps 512 pages at a time; a system without them ignores the hint.
#ifdef MADV_HUGEPAGE
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
    // Older kernels answer EINVAL; the scan then faults page by page as before.
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_READ);
}

namespace {

// The guarded range and what happened, read by the signal handler.
volatile quintptr g_begin = 0;
volatile quintptr g_end = 0;
volatile quintptr g_page = 4096;
volatile sig_atomic_t g_faulted = 0;
struct sigaction g_previous = {};

// A page of the file that is no longer there: put a page of zeros in its place and go on;
// any other SIGBUS gets what it got before.
void onBusError(int, siginfo_t* info, void*)
{
    const auto at = reinterpret_cast<quintptr>(info->si_addr);
    if (at >= g_begin && at < g_end) {
        void* page = reinterpret_cast<void*>(at & ~quintptr(g_page - 1));
        if (::mmap(page, g_page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
            MAP_FAILED) {
            g_faulted = 1;
            return;
        }
    }
    // The faulting read runs again and meets the previous action.
    ::sigaction(SIGBUS, &g_previous, nullptr);
}

} // namespace

ShrinkGuard::ShrinkGuard(const void* address, long long length)
{
    g_page = quintptr(::sysconf(_SC_PAGESIZE));
    g_faulted = 0;
    g_begin = reinterpret_cast<quintptr>(address);
    g_end = g_begin + quintptr(length);
    struct sigaction action = {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &g_previous);
}

ShrinkGuard::~ShrinkGuard()
{
    ::sigaction(SIGBUS, &g_previous, nullptr);
    g_begin = 0;
    g_end = 0;
}

bool ShrinkGuard::faulted() const
{
    return g_faulted != 0;
}
#endif
