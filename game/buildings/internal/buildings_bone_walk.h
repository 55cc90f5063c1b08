#pragma once
// The walk of a bone tree that buildings search for their marked bones:
// depth first from the root, each bone before its children, children in
// order. The visitor returns true to stop the walk.
#include "scene/bone/bone.h"

namespace Game::BuildingsInternal {

// The bone the visitor stopped at, or null.
template <class Visit>
const xBone::eBone* WalkBones(const xBone::eBone* bone, Visit&& visit)
{
    if (!bone)
        return nullptr;
    if (visit(*bone))
        return bone;
    for (const xBone::eBone* child : bone->Childs())
        if (const xBone::eBone* found = WalkBones(child, visit))
            return found;
    return nullptr;
}

// The name holds the mark and its level suffix is the level.
bool IsLevelMark(const xBone::eBone& bone, const char* mark, int level);

}  // namespace Game::BuildingsInternal
