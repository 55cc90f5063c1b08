#pragma once
// A walk over a bone tree: the bone first, then its children in order,
// depth first.
#include "scene/bone/bone.h"

namespace xEntity::xVehicle {

template <class Visit>
void DepthFirst(xBone::eBone* bone, const Visit& visit)
{
    visit(bone);
    for (xBone::eBone* child : bone->Childs())
        DepthFirst(child, visit);
}

}  // namespace xEntity::xVehicle
