#include "archive/Search.h"

#include "archive/Criteria.h"
#include "archive/RecordFile.h"

FoundLines findLines(const RecordFile& file, const Criteria& criteria,
                     std::span<const LinePiece> line)
{
    FoundLines found;
    // Fetched ahead: what every record is tested on, or, with no criterion, what every line
    // is built from. A line for one record in many fetches its own fields when it is built.
    const std::vector<FieldRef> hot = criteria.count() > 0 ? criteria.fields() : lineFields(line);
    file.scan(
        [&](const char* record, qint64 index) {
            if (criteria.matches(record)) {
                found.lines.append(buildLine(line, record));
                found.records.push_back(index + 1);
            }
            return true;
        },
        hot);
    return found;
}
