#include "base/named_enum.h"

namespace xEnumWithNames {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(const char* a, const char* b)
{
    for (; *a && Lower(*a) == Lower(*b); ++a, ++b) {
    }
    return Lower(*a) == Lower(*b);
}

}  // namespace

const eItem* Find(const eItem* table, int value)
{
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
