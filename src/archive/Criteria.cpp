#include "archive/Criteria.h"

#include "archive/Cp1252.h"
#include "archive/Record.h"
#include "archive/Text.h"

#include <algorithm>

namespace {

bool containsFolded(QByteArrayView haystack, const QByteArray& needle)
{
    if (needle.size() > haystack.size())
        return false;
    const auto equal = [](char a, char b) {
        return foldAscii(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    };
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), equal) !=
           haystack.end();
}

} // namespace

void Criteria::add(FieldRef field, QStringView typed)
{
    if (trimControls(typed).isEmpty())
        return;
    Needle n{field, cp1252::encode(typed), false};
    // The encoder writes "?" for what the set cannot hold: such a criterion must not match
    // every stored "?".
    n.impossible = cp1252::decode(n.bytes) != typed;
    for (char& c : n.bytes)
        c = static_cast<char>(foldAscii(static_cast<unsigned char>(c)));
    m_needles.push_back(std::move(n));
}

bool Criteria::matches(const char* record) const
{
    return std::all_of(m_needles.begin(), m_needles.end(), [record](const Needle& n) {
        return !n.impossible && containsFolded(record::rawText(record, n.field), n.bytes);
    });
}

std::vector<FieldRef> Criteria::fields() const
{
    std::vector<FieldRef> fields;
    for (const Needle& n : m_needles)
        fields.push_back(n.field);
    return fields;
}
