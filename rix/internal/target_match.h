#pragma once
// Whether a declared name is what a single request addresses.
#include "rix/request.h"

namespace xRix::xInternal {

// An empty name: the current path is as deep as the target. Otherwise the
// target is one element deeper and its last name equals the declared one.
inline bool NamedByTarget(const xRequest::eRequest& request, const char* name)
{
    const eName* target = request.Target();
    if (!target)
        return false;
    const size_t depth = request.path.Size();
    if (!name || !*name)
        return target->Size() == depth;
    return target->Size() == depth + 1 && target->Back().name == name;
}

}  // namespace xRix::xInternal
