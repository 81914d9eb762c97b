/*
 * Loads every record of an archive into an SQLite table with one TEXT column per schema field,
 * then answers the same searches the program runs, rebuilding each found row as the program's
 * search line. The constructor does all the setup: it creates and fills the table in one
 * transaction, turns the line description into pieces, and builds a SELECT of rowid followed by
 * exactly the columns those pieces use. search, where and number only prepare and step queries
 * against that table. lines turns each row into one string from literal text and trimmed, padded
 * column text, and keeps the row's rowid at the same index. The schema is held by reference, so it
 * has to outlive the object.
 */
#include "SqliteArchive.h"

#include "archive/Cp1252.h"
#include "archive/Record.h"
#include "archive/RecordFile.h"

#include <QStringDecoder>

#include <algorithm>

#include <sqlite3.h>

namespace {

// "txtCliente" is the column cliente, "chkRicontatta" ricontatta.
QByteArray columnName(const FieldDef& field)
{
    return QByteArray(field.name.data(), qsizetype(field.name.size())).mid(3).toLower();
}

// Finds a field's schema index by matching its offset; the first match wins, and no match ends the
// program.
int fieldAt(const RecordSchema& schema, FieldRef ref)
{
    for (int i = 0; i < schema.count(); ++i)
        if (schema.offset(i) == ref.offset)
            return i;
    qFatal("no field at offset %d", ref.offset);
}

void exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("SQLite: %s in %s", error, sql);
}

sqlite3_stmt* prepare(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        qFatal("SQLite: %s in %s", sqlite3_errmsg(db), sql.constData());
    return statement;
}

// Codes of 32 and less off both ends, as the line's columns are trimmed.
QByteArrayView trimmed(QByteArrayView t)
{
    while (!t.isEmpty() && static_cast<unsigned char>(t.front()) <= 32)
        t = t.sliced(1);
    while (!t.isEmpty() && static_cast<unsigned char>(t.back()) <= 32)
        t.chop(1);
    return t;
}

QByteArrayView columnText(sqlite3_stmt* query, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, column));
    return trimmed(QByteArrayView(text, sqlite3_column_bytes(query, column)));
}

} // namespace

SqliteArchive::SqliteArchive(const QString& dbPath, const QString& archive,
                             const RecordSchema& schema, const char* table,
                             std::span<const LinePiece> line)
    : m_schema(schema), m_table(table)
{
    // CREATE TABLE has no IF NOT EXISTS, so the database at dbPath must not already hold this
    // table, or exec ends the program.
    if (sqlite3_open(dbPath.toUtf8().constData(), &m_db) != SQLITE_OK)
        qFatal("cannot open %s", qPrintable(dbPath));
    QByteArray create = "CREATE TABLE " + m_table + " (";
    QByteArray insert = "INSERT INTO " + m_table + " VALUES (";
    // With fields a, b and c this gives "CREATE TABLE t (a TEXT, b TEXT, c TEXT" and "INSERT INTO
    // t VALUES (?, ?, ?"; the closing parentheses are added where each is used.
    for (int i = 0; i < m_schema.count(); ++i) {
        create += (i ? ", " : "") + columnName(m_schema.field(i)) + " TEXT";
        insert += i ? ", ?" : "?";
    }
    exec(m_db, (create + ")").constData());
    // Loading only: the queries measured read a finished file.
    exec(m_db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
    sqlite3_stmt* add = prepare(m_db, insert + ")");
    // The callback returns true, so the scan visits every record; each field is decoded to text
    // and stored as UTF-8.
    RecordFile(archive, m_schema.size()).scan([&](const char* record, qint64) {
        for (int i = 0; i < m_schema.count(); ++i) {
            const QByteArray value = record::text(record, m_schema.ref(i)).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because value is destroyed before the
            // next field is bound.
            sqlite3_bind_text(add, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(add) != SQLITE_DONE)
            qFatal("SQLite: %s", sqlite3_errmsg(m_db));
        // The reset lets the same prepared insert run for the next record; every parameter is
        // bound again on the next pass.
        sqlite3_reset(add);
        return true;
    });
    sqlite3_finalize(add);
    exec(m_db, "COMMIT");

    // rowid is result column 0, so the n-th selected field is column n, the same index
    // sqlite3_column_text takes. For a line of code, then make joined with model, the query
    // selects "rowid, codice, marca, modello" and the pieces use columns 1, and 2 joined with 3.
    QByteArray columns = "rowid";
    int selected = 0;
    const auto select = [&](FieldRef field) {
        columns += ", " + columnName(m_schema.field(fieldAt(m_schema, field)));
        return ++selected;
    };
    for (const LinePiece& p : line) {
        if (p.literal) {
            // column 0 marks a literal piece, and lines tests for that.
            m_pieces.push_back({cp1252::decode(p.literal), 0, 0, 0});
            continue;
        }
        const int column = select(p.field);
        // column is computed on the line before, so the main field is selected before the joined
        // one and gets the lower number.
        m_pieces.push_back({{}, column, p.joined.isValid() ? select(p.joined) : 0, p.width});
    }
    m_select = "SELECT " + columns + " FROM " + m_table;
}

SqliteArchive::~SqliteArchive()
{
    sqlite3_close(m_db);
}

FoundLines SqliteArchive::search() const
{
    return lines({}, {});
}

FoundLines SqliteArchive::search(const char* field, const QByteArray& lowerFragment) const
{
    const int at = m_schema.indexOf(field);
    if (at < 0)
        qFatal("no field %s", field);
    // With the fragment "ross" the pattern is "%ross%" and the query is "... WHERE lower(cliente)
    // LIKE ?1". The fragment has to be lower-case already, because only the column is lowered.
    return lines(" WHERE lower(" + columnName(m_schema.field(at)) + ") LIKE ?1",
                 '%' + lowerFragment + '%');
}

FoundLines SqliteArchive::where(const QByteArray& condition) const
{
    // The condition is pasted into the SQL as text, and no parameter is bound.
    return lines(" WHERE " + condition, {});
}

double SqliteArchive::number(const QByteArray& query) const
{
    sqlite3_stmt* statement = prepare(m_db, query);
    // Only the first row's first column is read, so the query must give at least one row.
    if (sqlite3_step(statement) != SQLITE_ROW)
        qFatal("SQLite: %s in %s", sqlite3_errmsg(m_db), query.constData());
    const double value = sqlite3_column_double(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

FoundLines SqliteArchive::lines(const QByteArray& where, const QByteArray& pattern) const
{
    sqlite3_stmt* query = prepare(m_db, m_select + where);
    // An empty pattern means there is no ?1 to bind. SQLITE_STATIC holds because pattern is the
    // caller's and outlives every step below.
    if (!pattern.isEmpty())
        sqlite3_bind_text(query, 1, pattern.constData(), int(pattern.size()), SQLITE_STATIC);
    FoundLines found;
    // Each line in a fixed buffer, one string per row, as the program builds its own.
    char16_t line[2048];
    // Two columns of at most 255 characters of three UTF-8 bytes each, and the space.
    char both[2 * 3 * 255 + 1];
    QStringDecoder utf8(QStringDecoder::Utf8);
    while (sqlite3_step(query) == SQLITE_ROW) {
        qsizetype size = 0;
        for (const Piece& p : m_pieces) {
            if (p.column == 0) {
                std::copy(p.literal.utf16(), p.literal.utf16() + p.literal.size(), line + size);
                size += p.literal.size();
                continue;
            }
            QByteArrayView t = columnText(query, p.column);
            if (p.joined > 0) {
                // Each trimmed, one space between, and the whole trimmed again: an empty make
                // or model leaves no space at either end.
                const QByteArrayView second = columnText(query, p.joined);
                // "Fiat" and "Panda" give "Fiat Panda"; an empty make and "Panda" give " Panda",
                // which the second trim turns into "Panda".
                if (t.size() + 1 + second.size() > qsizetype(sizeof both))
                    qFatal("a joined column is longer than two fields");
                std::copy(t.begin(), t.end(), both);
                both[t.size()] = ' ';
                std::copy(second.begin(), second.end(), both + t.size() + 1);
                t = trimmed(QByteArrayView(both, t.size() + 1 + second.size()));
            }
            auto* at = reinterpret_cast<QChar*>(line + size);
            // Every stored character is in the BMP: one UTF-16 unit is one character.
            qsizetype n = utf8.appendToBuffer(at, t) - at;
            // With a width of 30, "AB12" gives 4 units followed by 26 spaces, and a 35-unit text
            // is cut to 30. A width of 0 keeps the text at its own length.
            if (p.width > 0) {
                n = std::min<qsizetype>(n, p.width);
                std::fill(line + size + n, line + size + p.width, u' ');
                n = p.width;
            }
            size += n;
        }
        // The string copies the buffer, so the same buffer is reused for every row; records[i] is
        // the rowid behind lines[i].
        found.lines.append(QString(reinterpret_cast<const QChar*>(line), size));
        found.records.push_back(sqlite3_column_int64(query, 0));
    }
    sqlite3_finalize(query);
    return found;
}
