#pragma once

#include "archive/Record.h"
#include "archive/RecordSchema.h"

#include <QByteArray>
#include <QStringView>

#include <vector>

// The search rule on the stored bytes of a record: every criterion that is not blank occurs,
// as typed (blanks inside and around kept) and with ASCII letters lower-cased on both sides, in
// the stored text of its own field. A criterion that is blank (nothing but codes up to 32) is
// left out; one holding a character Windows-1252 cannot write matches no record, since no
// stored text can hold it.
class Criteria {
public:
    void add(FieldRef field, QStringView typed);

    // The criteria that are not blank.
    int count() const { return int(m_needles.size()); }
    bool matches(const char* record) const
    {
        if (m_impossible)
            return false;
        for (const Needle& n : m_needles)
            if (!containsFolded(record::rawText(record, n.field), n.bytes))
                return false;
        return true;
    }
    // The fields the criteria read, for a scan to fetch ahead.
    std::vector<FieldRef> fields() const;

private:
    // Whether the needle, lower-cased and not empty, occurs in the stored bytes lower-cased;
    // the stored bytes are read where they are, never copied.
    static bool containsFolded(QByteArrayView stored, const QByteArray& needle);

    struct Needle {
        FieldRef field;
        QByteArray bytes; // lower-cased Windows-1252
    };
    std::vector<Needle> m_needles;
    // A criterion holds a character no stored text can hold.
    bool m_impossible = false;
};

// ASCII lower case of one byte; every other byte as it is.
constexpr unsigned char foldAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}
