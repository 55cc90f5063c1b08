#pragma once
// The walks over a bone tree: every bone, itself first, then its children
// in order; every view of those bones in the same order.
//
//     xBone::xInternal::EachView(skeleton, [](eView* view) { view->Preload(); });
#include "scene/bone/bone.h"

namespace xBone::xInternal {

template <class F>
void EachBone(eBone* bone, F&& f)
{
    f(bone);
    for (eBone* child : bone->Childs())
        EachBone(child, f);
}

template <class F>
void EachView(eBone* tree, F&& f)
{
    EachBone(tree, [&](eBone* bone) {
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
