#pragma once

#include <functional>

class QFile;
class QFileDevice;

// An operating-system lock on a whole open file, waiting up to timeoutMs for another holder.
// Released when the file is closed.
bool lockFile(QFile& file, bool exclusive, int timeoutMs);
void unlockFile(QFile& file);

// Told true when an operation starts waiting for another program's lock and false when the
// wait is over, whatever its outcome; for the length of a scope, on this thread.
class LockWaitNotice {
public:
    explicit LockWaitNotice(std::function<void(bool waiting)> notice);
    ~LockWaitNotice();
    LockWaitNotice(const LockWaitNotice&) = delete;
    LockWaitNotice& operator=(const LockWaitNotice&) = delete;

    void tell(bool waiting) const
    {
        if (m_notice)
            m_notice(waiting);
    }

private:
    std::function<void(bool)> m_notice;
    LockWaitNotice* m_outer;
};

// Writes what the file holds through to the disk; false when the system reports a failure.
bool syncFile(QFileDevice& file);

// Asks the system to map a whole window of a mapped file at once, so a scan does not stop at
// every page, and to keep what it reads from the disk for it in large pieces; hints only,
// ignored where the system cannot do them.
void populateMapping(const void* address, long long length);

// While it lives, a read of the mapped range that faults because another program shrank the
// file reads zeros instead of ending the program, and faulted() turns true. Where a mapped
// file cannot shrink it does nothing.
class ShrinkGuard {
public:
    ShrinkGuard(const void* address, long long length);
    ~ShrinkGuard();
    ShrinkGuard(const ShrinkGuard&) = delete;
    ShrinkGuard& operator=(const ShrinkGuard&) = delete;

    bool faulted() const;
};
