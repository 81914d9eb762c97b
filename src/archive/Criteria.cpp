#include "archive/Criteria.h"

#include "archive/Cp1252.h"
#include "archive/Text.h"

#include <array>

namespace {

// foldAscii as a table: one load per stored byte in the search's inner loop.
constexpr std::array<unsigned char, 256> kFolded = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = foldAscii(static_cast<unsigned char>(c));
    return table;
}();

} // namespace

bool Criteria::containsFolded(QByteArrayView stored, const QByteArray& needle)
{
    const auto* h = reinterpret_cast<const unsigned char*>(stored.data());
    const auto* n = reinterpret_cast<const unsigned char*>(needle.constData());
    const qsizetype size = needle.size();
    const unsigned char first = n[0];
    // Only where the first byte agrees is the rest compared.
    for (qsizetype at = 0, last = stored.size() - size; at <= last; ++at) {
        if (kFolded[h[at]] != first)
            continue;
        qsizetype k = 1;
        while (k < size && kFolded[h[at + k]] == n[k])
            ++k;
        if (k == size)
            return true;
    }
    return false;
}

void Criteria::add(FieldRef field, QStringView typed)
{
    if (trimControls(typed).isEmpty())
        return;
    QByteArray bytes = cp1252::encode(typed);
    // The encoder writes "?" for what the set cannot hold: such a criterion must not match
    // every stored "?".
    if (cp1252::decode(bytes) != typed)
        m_impossible = true;
    for (char& c : bytes)
        c = static_cast<char>(foldAscii(static_cast<unsigned char>(c)));
    m_needles.push_back({field, std::move(bytes)});
}

std::vector<FieldRef> Criteria::fields() const
{
    std::vector<FieldRef> fields;
    for (const Needle& n : m_needles)
        fields.push_back(n.field);
    return fields;
}
