/*
 * Maps names to ids, where an id is the index of the name's entry in a list that the caller passes
 * in. Register appends unknown names and Find reports them as errors, while Load and Store carry
 * the name rather than the number, so saved data does not depend on registration order.
 */
#include "advanced/named_id.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace {

// The locations the named ids report from.
constexpr const char* reportSource = "named_id";
constexpr int overflowLine = 21;
constexpr int unregisteredLine = 53;

// The index of the name, or -1.
int IndexOf(const char* name, const eNamedIdBase::eList& list)
{
    // A linear, case-sensitive search.
    for (size_t i = 0; i < list.size(); ++i)
        if (std::strcmp(list[i].name.c_str(), name) == 0)
            return int(i);
    return -1;
}

}  // namespace

int eNamedIdBase::Register(const char* name, eList& list, unsigned int limit, const std::type_info& kind,
                           const void* data)
{
    if (!name)
        name = "";
    // A name registered again keeps its first id, and the data passed this time is ignored.
    if (const int found = IndexOf(name, list); found >= 0)
        return found;
    const size_t index = list.size();
    // The name is appended before the overflow is reported: the registration
    // stands even when the report returns by an exception.
    list.push_back(eRegInfo{name, data});
    // Valid ids run from 0 to limit - 1: with a limit of 256, index 255 passes and 256 is
    // reported.
    if (index >= limit)
        xDebug::Error(reportSource, overflowLine,
                      format("Can't allocate id, numeric overflow (%1%)") % xDebug::TypeName(kind));
    return int(index);
}

int eNamedIdBase::Find(const char* name, const eList& list, const std::type_info& kind)
{
    if (!name)
        name = "";
    const int found = IndexOf(name, list);
    if (found < 0)
        xDebug::Error(reportSource, unregisteredLine,
                      format("%1%: unregistered id (%2%)") % name % xDebug::TypeName(kind));
    // Still -1 for an unknown name if the error report returns normally.
    return found;
}

int eNamedIdBase::Load(xIo::xSdl::eReader& reader, const eList& list, const std::type_info& kind)
{
    string name;
    reader >> name;
    // An empty name means no id and gives -1 without an error, matching Store, which writes a null
    // name as empty text.
    return name.empty() ? -1 : Find(name.c_str(), list, kind);
}

void eNamedIdBase::Store(xIo::xSdl::eWriter& writer, const char* name)
{
    writer << (name ? name : "");
}
