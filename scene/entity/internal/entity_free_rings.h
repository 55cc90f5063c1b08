#pragma once
// The search of GetFreePosition over square rings around a start point,
// apart from the test of one point; exported for the tests of this library.
#include <functional>

#include "geometry/vec2.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// The number of rings searched.
constexpr int kFreeRings = 50;

// Tests the rings k = 1, 3, ..., 99 around start, step apart: each ring's
// left and right columns row by row from the start row up, then its bottom
// and top rows. Stops at the first point free accepts and gives true with
// it in found; false once every ring failed, found the last point tested.
SCENE_API bool SearchRings(const Vec2& start, float step, const std::function<bool(const Vec2&)>& free, Vec2& found);

}  // namespace xEntity::xInternal
