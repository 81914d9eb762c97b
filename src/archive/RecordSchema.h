#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

enum class FieldKind : unsigned char { Text, YesNo };

// One field of a record: a text[capacity] named after the control that shows it.
struct FieldDef {
    std::string_view name;
    int capacity;
    FieldKind kind = FieldKind::Text;
};

// Where a field sits in a record: offset of its length byte and its capacity.
struct FieldRef {
    int offset = -1;
    int capacity = 0;
    bool isValid() const { return offset >= 0; }
};

template <std::size_t Count> constexpr int recordSize(const std::array<FieldDef, Count>& fields)
{
    int size = 0;
    for (const auto& f : fields)
        size += f.capacity + 1;
    return size;
}

// The layout of one archive's records, computed from its field table.
class RecordSchema {
public:
    template <std::size_t Count>
    constexpr explicit RecordSchema(const std::array<FieldDef, Count>& fields)
        : m_fields(fields.data(), Count), m_size(recordSize(fields))
    {
    }

    int size() const { return m_size; }
    int count() const { return static_cast<int>(m_fields.size()); }
    const FieldDef& field(int i) const { return m_fields[static_cast<std::size_t>(i)]; }
    std::span<const FieldDef> fields() const { return m_fields; }

    int offset(int i) const;
    int indexOf(std::string_view name) const;
    // An invalid FieldRef for an unknown name.
    FieldRef ref(std::string_view name) const;
    FieldRef ref(int i) const { return {offset(i), field(i).capacity}; }

private:
    std::span<const FieldDef> m_fields;
    int m_size;
};
