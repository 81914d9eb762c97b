#include "archive/Search.h"

#include "archive/Criteria.h"
#include "archive/RecordFile.h"

FoundLines findLines(const RecordFile& file, const Criteria& criteria,
                     std::span<const LinePiece> line)
{
    FoundLines found;
    std::vector<FieldRef> hot = criteria.fields();
    for (const FieldRef& f : lineFields(line))
        hot.push_back(f);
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
