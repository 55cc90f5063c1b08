#pragma once
// The names of a named-value table as the choices of an option.
#include "base/named_enum.h"
#include "rix/context.h"
#include "rix/request.h"
#include "rix/value_info.h"

namespace xAudio::xInternal {

// Appends the table's names in table order; the data is the table.
inline void TableNames(xRix::eBrowseItems& items, const void* table, xRix::eGetItemsReason)
{
    for (auto* item = static_cast<const xEnumWithNames::eItem*>(table); item && item->name; ++item)
        items.items.push_back(item->name);
}

// The position of the value among the table's items; -1 when unlisted.
inline int PositionOf(const xEnumWithNames::eItem* table, int value)
{
    int position = 0;
    for (const xEnumWithNames::eItem* item = table; item->name; ++item, ++position)
        if (item->value == value)
            return position;
    return -1;
}

// The value of the item at the position; -1 outside the table.
inline int ValueAt(const xEnumWithNames::eItem* table, int position)
{
    for (int at = 0; position >= 0 && table[at].name; ++at)
        if (at == position)
            return table[at].value;
    return -1;
}

// What serving the named value did: true when a set changed it or a load
// of the options file read it (a load tells no change of its own).
inline bool Served(uint32_t served, const char* name)
{
    if (served & 1)
        return true;
    const xRix::eContext* c = xRix::eContext::current;
    if (!c || !c->request || c->request->Kind() != xRix::xRequest::eKindLoadOne || !c->request->Done())
        return false;
    const xRix::eName* target = c->request->Target();
    return target && !target->IsOpen() && target->Size() > 0 && target->Back().name == name;
}

}  // namespace xAudio::xInternal
