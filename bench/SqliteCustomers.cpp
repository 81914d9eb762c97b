/*
 * Keeps the customer archive in an SQLite table named clienti, with one TEXT column per customer
 * field, and answers the name search the program runs, rebuilding each found row as the program's
 * search line. The constructor creates and fills the table in one transaction, then turns the line
 * description into literal and column pieces and builds a SELECT of rowid and those columns.
 * search prepares that SELECT, either on its own or filtered on the lowered name. It rebuilds each
 * row in a fixed UTF-16 buffer and keeps the row's rowid at the same index as its line. Joined
 * columns are refused.
 */
#include "SqliteCustomers.h"

#include "archive/Record.h"
#include "archive/RecordFile.h"
#include "customers/ClienteRecord.h"

#include <QStringDecoder>

#include <algorithm>

#include <sqlite3.h>

namespace {

// "txtCliente" is the column cliente, "chkRicontatta" ricontatta.
QByteArray columnName(const FieldDef& field)
{
    return QByteArray(field.name.data(), qsizetype(field.name.size())).mid(3).toLower();
}

// Maps a field back to its index in the customer schema by offset; an offset no field has ends the
// program.
int fieldAt(FieldRef ref)
{
    for (int i = 0; i < kClienteSchema.count(); ++i)
        if (kClienteSchema.offset(i) == ref.offset)
            return i;
    qFatal("no customer field at offset %d", ref.offset);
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

} // namespace

SqliteCustomers::SqliteCustomers(const QString& dbPath, const QString& archive,
                                 std::span<const LinePiece> line)
{
    if (sqlite3_open(dbPath.toUtf8().constData(), &m_db) != SQLITE_OK)
        qFatal("cannot open %s", qPrintable(dbPath));
    QByteArray create = "CREATE TABLE clienti (";
    QByteArray insert = "INSERT INTO clienti VALUES (";
    for (int i = 0; i < kClienteSchema.count(); ++i) {
        create += (i ? ", " : "") + columnName(kClienteSchema.field(i)) + " TEXT";
        insert += i ? ", ?" : "?";
    }
    // CREATE TABLE fails, and ends the program, if the database at dbPath already holds a clienti
    // table.
    exec(m_db, (create + ")").constData());
    // Loading only: the queries measured read a finished file.
    exec(m_db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
    sqlite3_stmt* add = prepare(m_db, insert + ")");
    // The scan visits every record, because the callback returns true. SQLITE_TRANSIENT makes
    // SQLite copy each value before the value goes out of scope.
    RecordFile(archive, kClienteSchema.size()).scan([&](const char* record, qint64) {
        for (int i = 0; i < kClienteSchema.count(); ++i) {
            const QByteArray value = record::text(record, kClienteSchema.ref(i)).toUtf8();
            sqlite3_bind_text(add, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(add) != SQLITE_DONE)
            qFatal("SQLite: %s", sqlite3_errmsg(m_db));
        sqlite3_reset(add);
        return true;
    });
    sqlite3_finalize(add);
    exec(m_db, "COMMIT");

    // rowid is result column 0, so the n-th selected field is result column n, and the pieces keep
    // that number.
    QByteArray columns = "rowid";
    int selected = 0;
    for (const LinePiece& p : line) {
        if (p.literal) {
            // Literals are read as Latin-1 here, and a piece with column 0 is literal text.
            m_pieces.push_back({QString::fromLatin1(p.literal), 0, 0});
            continue;
        }
        // A piece that joins two fields ends the program, because search builds each column alone.
        if (p.joined.isValid())
            qFatal("joined columns are not needed here");
        columns += ", " + columnName(kClienteSchema.field(fieldAt(p.field)));
        // A piece is {literal, column, width}, so p.width lands in width.
        m_pieces.push_back({{}, ++selected, p.width});
    }
    m_select = "SELECT " + columns + " FROM clienti";
}

SqliteCustomers::~SqliteCustomers()
{
    sqlite3_close(m_db);
}

FoundLines SqliteCustomers::search(const QByteArray& lowerFragment) const
{
    // An empty fragment selects every row with no WHERE; a non-empty one such as "ross" binds
    // "%ross%" against lower(cliente).
    const bool all = lowerFragment.isEmpty();
    sqlite3_stmt* query =
        prepare(m_db, all ? m_select : m_select + " WHERE lower(cliente) LIKE ?1");
    // pattern lives until the function returns, so SQLITE_STATIC holds for every step.
    const QByteArray pattern = '%' + lowerFragment + '%';
    if (!all)
        sqlite3_bind_text(query, 1, pattern.constData(), int(pattern.size()), SQLITE_STATIC);
    FoundLines found;
    // Each line in a fixed buffer, one string per row, as the program builds its own.
    char16_t line[2048];
    QStringDecoder utf8(QStringDecoder::Utf8);
    while (sqlite3_step(query) == SQLITE_ROW) {
        qsizetype size = 0;
        for (const Piece& p : m_pieces) {
            if (p.column == 0) {
                std::copy(p.literal.utf16(), p.literal.utf16() + p.literal.size(), line + size);
                size += p.literal.size();
                continue;
            }
            // Each column's text is trimmed of codes of 32 and less before it is decoded into the
            // buffer.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, p.column));
            const QByteArrayView t =
                trimmed(QByteArrayView(text, sqlite3_column_bytes(query, p.column)));
            auto* at = reinterpret_cast<QChar*>(line + size);
            // Every stored character is in the BMP: one UTF-16 unit is one character.
            qsizetype n = utf8.appendToBuffer(at, t) - at;
            // A positive width pads short text with spaces, or cuts long text, to exactly that
            // many units; width 0 keeps the text's own length.
            if (p.width > 0) {
                n = std::min<qsizetype>(n, p.width);
                std::fill(line + size + n, line + size + p.width, u' ');
                n = p.width;
            }
            size += n;
        }
        // The QString copies the buffer, which the next row then overwrites; records keeps each
        // row's rowid at its line's index.
        found.lines.append(QString(reinterpret_cast<const QChar*>(line), size));
        found.records.push_back(sqlite3_column_int64(query, 0));
    }
    sqlite3_finalize(query);
    return found;
}
