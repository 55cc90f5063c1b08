#pragma once
// The boxes of the views of a bone tree, in world space.
//
//     xGeometry::eBox3 box;
//     if (xBone::GetBoundingBox(skeleton, box, false)) ...   // some view had a box
#include "geometry/box.h"
#include "scene/scene_api.h"

namespace xBone {

class eBone;

// The box of the tree's views that are "visible" and "active" (world
// matrices brought up to date first): with grow false the first view's box
// replaces what box held, with true every box is added to it. False when no
// view gave a box (box unchanged).
SCENE_API bool GetBoundingBox(eBone* tree, xGeometry::eBox3& box, bool grow);
// The boxes of the tree's "visible" and "active" poly views added to box;
// false when none gave a box (box unchanged).
SCENE_API bool GetShadowCastingBox(eBone* tree, xGeometry::eBox3& box);

}  // namespace xBone
