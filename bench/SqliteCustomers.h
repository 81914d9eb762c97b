#pragma once

#include "archive/Search.h"

#include <QString>

#include <span>
#include <vector>

struct sqlite3;

// The same customers in an SQLite table with one column per field, the way a program built on
// a database would keep them: what the search figures are measured against.
class SqliteCustomers {
public:
    // Creates the database at dbPath and loads every customer of the archive into it.
    SqliteCustomers(const QString& dbPath, const QString& archive, std::span<const LinePiece> line);
    ~SqliteCustomers();
    SqliteCustomers(const SqliteCustomers&) = delete;
    SqliteCustomers& operator=(const SqliteCustomers&) = delete;

    // The lines of the customers whose lower-cased name holds the fragment, in file order;
    // with no fragment, of every customer (the query has no WHERE then).
    FoundLines search(const QByteArray& lowerFragment = {}) const;

private:
    // A piece of the line: fixed text, or the n-th selected column with its width.
    struct Piece {
        QString literal;
        int column = 0;
        int width = 0;
    };

    sqlite3* m_db = nullptr;
    std::vector<Piece> m_pieces;
    QByteArray m_select;
};
