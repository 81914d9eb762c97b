#pragma once

#include "archive/ListLine.h"

#include <QStringList>

#include <span>
#include <vector>

class Criteria;
class RecordFile;

// The lines of the records that meet every criterion, in file order, each with the 1-based
// number of the record it was built from.
struct FoundLines {
    QStringList lines;
    std::vector<qint64> records;
};

// One pass over the archive; a failure throws ArchiveError.
FoundLines findLines(const RecordFile& file, const Criteria& criteria,
                     std::span<const LinePiece> line);
