#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A Windows-1252 INI file ("[Section]" lines and "key=value" lines). Sections and keys are
// found without regard to case; every line the program does not change is written back byte
// for byte. Lines end in CR LF when written; files with LF alone are read as well.
class IniFile {
public:
    explicit IniFile(QString path);

    // The longest file read; the program's own are a few hundred bytes.
    static constexpr qint64 maxBytes = 1024 * 1024;

    // Reads the file. A missing file reads as empty; false when it exists but cannot be read,
    // is not a plain file (a link to one is followed) or is longer than maxBytes.
    bool load();

    // The value as written, quotes included; only blanks around it are dropped.
    QString value(const QString& section, const QString& key,
                  const QString& defaultValue = {}) const;
    // Replaces the key's value, adding the key or the section when missing. A CR or LF in the
    // value is written as a space, so a value never makes a line of its own.
    void setValue(const QString& section, const QString& key, const QString& value);

    // Writes through writeFileSafely(), so a failed write leaves the old file whole.
    bool save();

    QString errorString() const { return m_error; }
    const QString& path() const { return m_path; }

private:
    struct Location {
        qsizetype section = -1; // line of the section header
        qsizetype end = -1;     // one past the section's last key line
        qsizetype key = -1;     // line of the key
    };
    Location find(const QString& section, const QString& key) const;

    QString m_path;
    QList<QByteArray> m_lines; // without line ends
    QString m_error;
};

// One read: the default when the file, section or key is missing; nullopt when the file
// exists but cannot be read.
std::optional<QString> readIniValue(const QString& path, const QString& section, const QString& key,
                                    const QString& defaultValue = {});
// One write that keeps every other line; false (with nothing changed) when it fails.
bool writeIniValue(const QString& path, const QString& section, const QString& key,
                   const QString& value);
