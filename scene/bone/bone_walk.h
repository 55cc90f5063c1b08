#pragma once
// A walk over a bone tree, depth first: each bone, then its children in
// order.
//
//     xBone::WalkDepthFirst(skeleton, [&](xBone::eBone* bone) { names.push_back(bone->Name()); });
#include "scene/bone/bone.h"

namespace xBone {

template <class Visit>
void WalkDepthFirst(eBone* bone, Visit&& visit)
{
    visit(bone);
    for (eBone* child : bone->Childs())
        WalkDepthFirst(child, visit);
}

}  // namespace xBone
