#pragma once
// Where a flag icon lies on the screen: the square over an anchor point,
// pulled towards its host and moved by an offset in screen pixels, sized
// by the camera distance. The flag views pick with it, the painter draws
// with it.
#include "geometry/vec2.h"
#include "geometry/vec3.h"

namespace Game::Flags::Internal {

struct IconSquare {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    float depth = 0.0f;
};

// The icon of the anchor and host (world points) with the offset; all zero
// without the perspective and parallel cameras.
IconSquare PlaceIcon(const Vec3& anchor, const Vec3& host, const Vec2& offset);

}  // namespace Game::Flags::Internal
