#pragma once

#include "archive/ListLine.h"
#include "archive/RecordSchema.h"
#include "platform/Context.h"
#include "platform/WindowRegistry.h"

#include <QList>
#include <QString>

#include <functional>
#include <span>

class QWidget;

// Which archive a search, list or export window reads: a file of the program folder, or one
// its opener names (a yearly card's open year; a calendar's year).
struct ArchiveSource {
    const RecordSchema* schema = nullptr;
    std::function<QString(const Context& ctx, QWidget* opener)> path{};
};

// A fixed file of the program folder.
ArchiveSource fixedArchive(const RecordSchema& schema, const char* fileName);
// The file whose full path the opening card keeps in its hidden label lblFile.
ArchiveSource openersArchive(const RecordSchema& schema);

// A value taken from a record: one field, or two joined with one space.
struct FieldValue {
    FieldRef field{};
    FieldRef joined{};
};

// A chosen record copied into another window: the whole record into a card (loaded as its
// own navigation loads one, after the question about unsaved edits), or some fields into
// controls of the target, each trimmed, nothing else changed.
struct ImportTarget {
    const char* routingWord = nullptr;
    Area window = Area::Avvio;
    bool wholeRecord = false;
    QList<std::pair<const char*, FieldValue>> fields{}; // target control, value
    // Controls among the fields written only when every control of onlyWhenBlank is blank in
    // the target, so that what another import put there is never mixed with these.
    QList<const char*> guarded{};
    QList<const char*> onlyWhenBlank{};
};

// One criterion of a search window: its edit field, caption, the record field it is matched
// against (which may have another name) and the most characters it takes.
struct SearchCriterion {
    const char* name = nullptr;
    const char* caption = nullptr;
    FieldRef field{};
    int maxLength = 0;
};

struct SearchView {
    const char* objectName = nullptr;
    const char* caption = nullptr; // begins with a space
    ArchiveSource source{};
    // Two columns, filled down the left first; the Enter order is this order.
    QList<SearchCriterion> criteria{};
    std::span<const LinePiece> line{};
    const char* countText = "Il presente riepilogo contiene ";
    const char* printTitle = nullptr;
    QList<ImportTarget> imports{};
};

// Whether a list takes a record. Unreadable: a value the condition reads is not a number; the
// record is listed all the same and counted in one warning after the listing.
enum class Listed { No, Yes, Unreadable };

// A list of the records that meet a condition, whose double-click loads the record into a card.
struct ListView {
    const char* objectName = nullptr;
    const char* caption = nullptr;
    ArchiveSource source{};
    std::function<bool(const char* record)> condition{};
    // In place of condition, for lists that judge by values that may not be readable.
    std::function<Listed(const char* record)> judge{};
    std::span<const LinePiece> line{};
    const char* printTitle = nullptr;
    Area target = Area::Avvio;
};

// One exported column: the grid shows it under its header and width, the file under its own.
struct ExportColumn {
    const char* gridHeader = nullptr;
    int gridWidth = 0;
    const char* fileHeader = nullptr;
    int fileWidth = 0;
    FieldValue value{};
};

struct ExportView {
    const char* objectName = nullptr;
    const char* caption = nullptr;
    ArchiveSource source{};
    QList<ExportColumn> columns{};
    const char* fileName = nullptr; // in the program folder
    const char* sheetName = nullptr;
    HelpTopicId help = HelpTopicId::Panoramica;
    // The deadline lists export only some records, in their own order.
    std::function<bool(const char* record)> condition{};
    std::function<bool(const char* a, const char* b)> before{};
};

// The text of a value: trimmed fields, joined with one space (kept even when the second is
// empty, as the grid shows it).
QString valueText(const FieldValue& value, const char* record);
