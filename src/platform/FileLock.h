#pragma once

class QFile;

// An operating-system lock on a whole open file, waiting up to timeoutMs for another holder.
// Released when the file is closed.
bool lockFile(QFile& file, bool exclusive, int timeoutMs);
void unlockFile(QFile& file);
