#pragma once

// A really full disk, for the tests of what the program writes. A test function that needs one
// starts with
//     if (!onFullDisk())
//         return runOnFullDisk();
// Outside, that runs the same function (and data row) again in a child process whose private
// mount namespace covers a fresh folder with a 64 KiB tmpfs, and passes, fails or skips as the
// child does. Inside, fullDiskFolder() names that folder; the function puts its old files there,
// fills the disk with fillDisk() and then does its work. The mount ends with the child.

#include "Find.h"

#include <QString>
#include <QStringList>

bool onFullDisk();
// Ends in a separator, like Context::folder.
QString fullDiskFolder();
void runOnFullDisk(Where where = {});
// Fills the rest of the disk with a file of its own; false when it would not fill.
bool fillDisk();
// The names in the folder but that filler, sorted: a temporary file left behind shows here.
QStringList fullDiskFiles();
