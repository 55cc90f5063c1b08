#pragma once
// What the effect extender does to the views of a whole tree, and the water
// test of its fire.
#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xBone {
class eBone;
}

namespace xEntity::xInternal {

// Turns every sprite view of the tree (all bones) to the heading in
// radians; nothing for a null bone.
SCENE_LOCAL void TurnSprites(xBone::eBone* bone, float radians);
// Applies the animation bits to every view of the tree.
SCENE_LOCAL void AnimateAll(xBone::eBone* bone, int bits);

}  // namespace xEntity::xInternal
