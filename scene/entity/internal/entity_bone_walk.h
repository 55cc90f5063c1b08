#pragma once
// A walk over a bone tree, depth-first: each bone, then its children in
// order.
#include "scene/bone/bone.h"

namespace xEntity::xInternal {

template <class F>
void WalkBones(xBone::eBone* bone, const F& visit)
{
    visit(bone);
    for (xBone::eBone* child : bone->Childs())
        WalkBones(child, visit);
}

}  // namespace xEntity::xInternal
