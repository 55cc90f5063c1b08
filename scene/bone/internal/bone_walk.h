#pragma once
// The walks over a bone tree's views: every view of its bones in the order
// of the bone walk.
//
//     xBone::xInternal::EachView(skeleton, [](eView* view) { view->Preload(); });
#include "scene/bone/bone.h"
#include "scene/bone/bone_walk.h"

namespace xBone::xInternal {

template <class F>
void EachView(eBone* tree, F&& f)
{
    WalkDepthFirst(tree, [&](eBone* bone) {
        for (eView* view : bone->Views())
            f(view);
    });
}

// The walk that stops at the first view for which f answers false; false
// then.
template <class F>
bool EachViewWhile(eBone* tree, F&& f)
{
    for (eView* view : tree->Views())
        if (!f(view))
            return false;
    for (eBone* child : tree->Childs())
        if (!EachViewWhile(child, f))
            return false;
    return true;
}

}  // namespace xBone::xInternal
