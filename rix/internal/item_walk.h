#pragma once
// How a generic vector finds what a request addresses, and walks an item
// with its element on the current path.
#include "rix/generic_vector.h"
#include "rix/name.h"
#include "rix/request.h"

namespace xRix::xInternal {

// Whether every element of path equals the target's element at the same
// place (by name and, when both carry one, by index).
inline bool LeadsTowards(const eName& path, const eName& target)
{
    if (path.Size() > target.Size())
        return false;
    for (size_t i = 0; i < path.Size(); ++i)
        if (Compare(path[i], target[i]) != 0)
            return false;
    return true;
}

// Runs f with (name, index) on the request's current path; the path's flags
// are as before afterwards.
template <class F>
void WithItem(xRequest::eRequest& request, const string& name, int index, F&& f)
{
    const uint32_t flags = request.path.flags;
    request.path.Push(name, index);
    f();
    request.path.Pop();
    request.path.flags = flags;
}

// What a single request addresses of a vector standing at the current path.
enum eAim { eNotHere, eAtVector, eAtItem, eAtNewItem, eForwarded };
struct eAddress {
    eAim aim = eNotHere;
    int index = -1;
};

// The vector (target as deep as the path), one of its items (one deeper; a
// named vector looks a missing index up by name and writes it into the
// target), a name no item bears yet, or something inside an item, to whose
// handler the request has then been handed.
RIX_LOCAL eAddress Address(eGenericVector& vector, xRequest::eRequestSingle& request);

}  // namespace xRix::xInternal
