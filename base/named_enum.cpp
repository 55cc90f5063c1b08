/*
 * Searches a table from the front up to its null name, so the earliest of several matches wins.
 */
#include "base/named_enum.h"

#include "base/text.h"

namespace xEnumWithNames {

const eItem* Find(const eItem* table, int value)
{
    // A null table counts as empty, and the end item's value is never compared.
    for (const eItem* item = table; item && item->name; ++item)
        if (item->value == value)
            return item;
    return nullptr;
}

const eItem* Find(const eItem* table, const char* name)
{
    if (!name)
        return nullptr;
    for (const eItem* item = table; item && item->name; ++item)
        if (EqualNoCase(item->name, name))
            return item;
    return nullptr;
}

}  // namespace xEnumWithNames
