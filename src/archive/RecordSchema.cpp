/*
 * Layout lookups: each field takes its capacity plus one length byte, so after capacities 6 and 2
 * the third field starts at 10.
 */
#include "archive/RecordSchema.h"

int RecordSchema::offset(int i) const
{
    int off = 0;
    for (int k = 0; k < i; ++k)
        off += m_fields[static_cast<std::size_t>(k)].capacity + 1;
    return off;
}

int RecordSchema::indexOf(std::string_view name) const
{
    for (int i = 0; i < count(); ++i)
        if (field(i).name == name)
            return i;
    return -1;
}

FieldRef RecordSchema::ref(std::string_view name) const
{
    const int i = indexOf(name);
    return i < 0 ? FieldRef{} : ref(i);
}
