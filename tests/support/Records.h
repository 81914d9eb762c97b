#pragma once

// Records and archives as a test prepares them.

#include "Find.h"
#include "archive/Record.h"
#include "archive/RecordFile.h"
#include "archive/RecordSchema.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <string_view>

// The bytes of one record of any archive, field by field; the rest stays zero. A name the
// record does not have fails the test, naming it.
class RecordBuilder {
public:
    explicit RecordBuilder(const RecordSchema& schema)
        : m_schema(schema), m_bytes(schema.size(), '\0')
    {
    }

    RecordBuilder& text(std::string_view field, const QString& value, Where where = {})
    {
        if (const FieldRef ref = find(field, where); ref.isValid())
            record::setText(m_bytes.data(), ref, value);
        return *this;
    }
    RecordBuilder& yesNo(std::string_view field, bool value, Where where = {})
    {
        if (const FieldRef ref = find(field, where); ref.isValid())
            record::setYesNo(m_bytes.data(), ref, value);
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    FieldRef find(std::string_view field, const Where& where) const
    {
        const FieldRef ref = m_schema.ref(field);
        if (!ref.isValid())
            QTest::qFail(qPrintable(QStringLiteral("the record has no field \"%1\"")
                                        .arg(QLatin1String(field.data(), qsizetype(field.size())))),
                         where.file, where.line);
        return ref;
    }

    const RecordSchema& m_schema;
    QByteArray m_bytes;
};

// Sets how long archive operations wait for a lock, for the length of a scope.
class ScopedLockTimeout {
public:
    explicit ScopedLockTimeout(int ms) : m_saved(RecordFile::lockTimeoutMs)
    {
        RecordFile::lockTimeoutMs = ms;
    }
    ~ScopedLockTimeout() { RecordFile::lockTimeoutMs = m_saved; }
    ScopedLockTimeout(const ScopedLockTimeout&) = delete;
    ScopedLockTimeout& operator=(const ScopedLockTimeout&) = delete;

private:
    int m_saved;
};
