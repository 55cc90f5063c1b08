#pragma once
// How a description and a volume hold a shape: each holds a counted
// reference, so that a shape lives while anything points at it.
#include "traceable/object.h"

namespace xEntity::xInternal {

// The holder takes a reference to shape (null: none) and lets go of the
// one it held.
inline void HoldShape(xTraceable::eObject*& holder, xTraceable::eObject* shape)
{
    if (shape == holder)
        return;
    if (shape)
        shape->AddReference();
    ReleaseReference(holder);
    holder = shape;
}

}  // namespace xEntity::xInternal
