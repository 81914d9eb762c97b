#pragma once

class QFile;

// An operating-system lock on a whole open file, waiting up to timeoutMs for another holder.
// Released when the file is closed.
bool lockFile(QFile& file, bool exclusive, int timeoutMs);
void unlockFile(QFile& file);

// Asks the system to map a whole window of a mapped file at once, so a scan does not stop at
// every page; a hint only, ignored where the system cannot do it.
void populateMapping(const void* address, long long length);
