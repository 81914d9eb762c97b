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
    virtual int count() = 0;
    virtual void read(int index, QByteArray& buffer) = 0;
    virtual void overwrite(int index, const QByteArray& buffer) = 0;
    // Returns the new record's 1-based number; a trailing fragment is written over.
    virtual int append(const QByteArray& buffer) = 0;
};

// A file of fixed-size records. Every operation opens the file (creating it empty when it is
// missing), locks it, does its work and closes it; a failure throws ArchiveError and leaves
// the file as it was unless the write itself failed.
class RecordFile {
public:
    RecordFile(QString path, int recordSize);

    const QString& path() const { return m_path; }
    int recordSize() const { return m_size; }

    enum class Access { Read, Write };
    void operate(Access access, const std::function<void(ArchiveSession&)>& work) const;

    int count() const;
    QByteArray read(int index) const;
    void overwrite(int index, const QByteArray& buffer) const;
    int append(const QByteArray& buffer) const;

    // Hands every record in file order to visit as a view of its bytes, valid only during the
    // call; visit returns false to stop early. The file is mapped in large windows.
    // The fields a caller reads can be named in hot: they are fetched into the processor cache
    // a few records ahead, which keeps a scan over large records from waiting on memory.
    using Visitor = std::function<bool(const char* record, int index)>;
    void scan(const Visitor& visit, std::span<const FieldRef> hot = {}) const;

    // How long an operation waits for another copy of the program to release the file.
    static int lockTimeoutMs;

private:
    QString m_path;
    int m_size;
};
