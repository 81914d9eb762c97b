#pragma once

#include "archive/RecordSchema.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <span>
#include <stdexcept>

// The text every card window shows when an archive cannot be used.
extern const QString kArchiveMessage;

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An open archive for the length of one operation. Indices count from 0.
class ArchiveSession {
public:
    virtual ~ArchiveSession() = default;
    virtual qint64 count() = 0;
    virtual void read(qint64 index, QByteArray& buffer) = 0;
    virtual void overwrite(qint64 index, const QByteArray& buffer) = 0;
    // Returns the new record's 1-based number; a trailing fragment is written over.
    virtual qint64 append(const QByteArray& buffer) = 0;
};

// A file of fixed-size records. Every operation opens the file (creating it empty when it is
// missing), locks it, does its work and closes it; a failure throws ArchiveError and leaves
// the file as it was unless the write itself failed. A write is on the disk before the
// operation returns. An archive of more records than kMaxRecords is refused whole, never
// written: lists and record numbers could not reach them all.
class RecordFile {
public:
    RecordFile(QString path, int recordSize);

    static constexpr qint64 kMaxRecords = 2147483647;

    const QString& path() const { return m_path; }
    int recordSize() const { return m_size; }

    enum class Access { Read, Write };
    void operate(Access access, const std::function<void(ArchiveSession&)>& work) const;

    qint64 count() const;
    QByteArray read(qint64 index) const;
    void overwrite(qint64 index, const QByteArray& buffer) const;
    qint64 append(const QByteArray& buffer) const;

    // Hands every record in file order to visit as a view of its bytes, valid only during the
    // call; visit returns false to stop early. The file is mapped in large windows. A file
    // that another program shrinks under the scan ends it with ArchiveError.
    // The fields a caller reads can be named in hot: they are fetched into the processor cache
    // a few records ahead, which keeps a scan over large records from waiting on memory.
    using Visitor = std::function<bool(const char* record, qint64 index)>;
    void scan(const Visitor& visit, std::span<const FieldRef> hot = {}) const;

    // How long an operation waits for another copy of the program to release the file.
    static int lockTimeoutMs;

private:
    QString m_path;
    int m_size;
};
