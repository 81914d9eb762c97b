#pragma once

#include "archive/RecordSchema.h"
#include "archive/Search.h"

#include <QString>

#include <span>
#include <vector>

struct sqlite3;

// The same records in an SQLite table with one column per field, the way a program built on a
// database would keep them: what the search figures are measured against.
class SqliteArchive {
public:
    // Creates the database at dbPath and loads every record of the archive into the table.
    SqliteArchive(const QString& dbPath, const QString& archive, const RecordSchema& schema,
                  const char* table, std::span<const LinePiece> line);
    ~SqliteArchive();
    SqliteArchive(const SqliteArchive&) = delete;
    SqliteArchive& operator=(const SqliteArchive&) = delete;

    // The lines of every record, in file order: the query has no WHERE.
    FoundLines search() const;
    // The lines of the records whose field, lower-cased, holds the fragment, in file order.
    FoundLines search(const char* field, const QByteArray& lowerFragment) const;
    // The lines of the records an SQL condition takes, in file order.
    FoundLines where(const QByteArray& condition) const;
    // The one number a query gives, such as a summary's total.
    double number(const QByteArray& query) const;

private:
    // A piece of the line: fixed text (Windows-1252, as the program's lines), or the n-th selected
    // column with its width, or two selected columns joined with one space.
    struct Piece {
        QString literal;
        int column = 0;
        int joined = 0;
        int width = 0;
    };

    FoundLines lines(const QByteArray& where, const QByteArray& pattern) const;

    const RecordSchema& m_schema;
    QByteArray m_table;
    sqlite3* m_db = nullptr;
    std::vector<Piece> m_pieces;
    QByteArray m_select;
};
