/*
 * Translates between value types and names by scanning the type-name registry in order, so the
 * first matching entry wins either way.
 */
#include "rix/type_name.h"

#include <cstring>

#include "base/debug.h"
#include "rix/entry.h"

namespace xRix {

string Typename(const std::type_info* type)
{
    if (!type)
        return "unknown";
    for (const eTypeNameEntry& entry : eTypeNameEntry::Instances())
        if (entry.value && *entry.value == *type)
            return entry.name;
    // This fallback has no inverse: Typeid returns null for such a name unless an entry bears it.
    return xDebug::TypeName(*type);
}

const std::type_info* Typeid(const char* name)
{
    if (!name)
        return nullptr;
    for (const eTypeNameEntry& entry : eTypeNameEntry::Instances())
        if (entry.name && std::strcmp(entry.name, name) == 0)
            return entry.value;
    return nullptr;
}

}  // namespace xRix
