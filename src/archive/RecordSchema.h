#pragma once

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
    constexpr bool isValid() const { return offset >= 0; }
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

    constexpr int size() const { return m_size; }
    constexpr int count() const { return static_cast<int>(m_fields.size()); }
    constexpr const FieldDef& field(int i) const { return m_fields[static_cast<std::size_t>(i)]; }
    constexpr std::span<const FieldDef> fields() const { return m_fields; }

    constexpr int offset(int i) const
    {
        int off = 0;
        for (int k = 0; k < i; ++k)
            off += field(k).capacity + 1;
        return off;
    }
    constexpr int indexOf(std::string_view name) const
    {
        for (int i = 0; i < count(); ++i)
            if (field(i).name == name)
                return i;
        return -1;
    }
    // An invalid FieldRef for an unknown name.
    constexpr FieldRef ref(std::string_view name) const
    {
        const int i = indexOf(name);
        return i < 0 ? FieldRef{} : ref(i);
    }
    constexpr FieldRef ref(int i) const { return {offset(i), field(i).capacity}; }
    // The same, resolved while compiling: an unknown name does not build.
    consteval FieldRef at(std::string_view name) const
    {
        const int i = indexOf(name);
        if (i < 0)
            throw "the record has no field of this name";
        return ref(i);
    }

private:
    std::span<const FieldDef> m_fields;
    int m_size;
};
