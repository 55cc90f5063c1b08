#pragma once
// The water reflection's state that the rest of the engine reads: how the
// reflection is drawn, whether anything reflects this frame, the mirror
// plane and the camera that draws the reflected world.
#include "geometry/plane.h"
#include "render/render_api.h"

namespace xRender {

class eCamera;

namespace xWater {

// 0 no reflection; 2 the reflection is drawn through reflectionCamera,
// which then also decides what counts as seen.
RENDER_API extern int reflection_type;
RENDER_API extern bool thereAreReflectors;
RENDER_API extern xGeometry::ePlaneGeneric<Vec3> reflectionPlane;
RENDER_API extern eCamera* reflectionCamera;

}  // namespace xWater
}  // namespace xRender
