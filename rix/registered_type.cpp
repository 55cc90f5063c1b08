#include "rix/registered_type.h"

#include <cstring>
#include <deque>

#include "base/debug.h"
#include "rix/type_name.h"

namespace xRix {
namespace {

// Records keep their addresses while others are added.
std::deque<xRegisteredType::eInfo>& Table()
{
    static std::deque<xRegisteredType::eInfo> table;
    return table;
}

}  // namespace

void xRegisteredType::Add(const std::type_info* type, eFromText fromText, eToText toText, eStore store,
                          eLoad load, eDefault setDefault)
{
    // The record goes in first: a handler that returns from the report still
    // finds both records, the first one answering Find.
    const bool known = Find(type) != nullptr;
    Table().push_back({Typename(type), type, fromText, toText, store, load, setDefault});
    if (known)
        xDebug::Error("type_registration", 48, "Type already registered");
}

const xRegisteredType::eInfo* xRegisteredType::Find(const char* name)
{
    if (!name)
        return nullptr;
    for (const eInfo& info : Table())
        if (info.name == name)
            return &info;
    return nullptr;
}

const xRegisteredType::eInfo* xRegisteredType::Find(const std::type_info* type)
{
    if (!type)
        return nullptr;
    for (const eInfo& info : Table())
        if (info.type && *info.type == *type)
            return &info;
    return nullptr;
}

}  // namespace xRix
