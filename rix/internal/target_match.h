#pragma once
// Whether a declared name is what a single request addresses.
#include "rix/request.h"

namespace xRix::xInternal {

// text == name in one pass that stops at the first differing byte: every
// declaration of a walk is compared, and most differ early.
inline bool SameName(const string& text, const char* name)
{
    const size_t size = text.size();
    size_t i = 0;
    for (; name[i]; ++i)
        if (i == size || text[i] != name[i])
            return false;
    return i == size;
}

// An empty name: the current path is as deep as the target. Otherwise the
// target is one element deeper and its last name equals the declared one.
inline bool NamedByTarget(const xRequest::eRequest& request, const eName* target, const char* name)
{
    if (!target)
        return false;
    const size_t depth = request.path.Size();
    if (!name || !*name)
        return target->Size() == depth;
    return target->Size() == depth + 1 && SameName(target->Back().name, name);
}

inline bool NamedByTarget(const xRequest::eRequest& request, const char* name)
{
    return NamedByTarget(request, request.Target(), name);
}

// The same for a request known to be single: no virtual call.
inline bool NamedByTarget(const xRequest::eRequestSingle& request, const char* name)
{
    return NamedByTarget(request, &request.target, name);
}

}  // namespace xRix::xInternal
