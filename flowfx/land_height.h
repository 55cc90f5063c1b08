#pragma once
// The ground under a point as the particle collisions of both particle
// systems read it: the scene's precise altitude, or the height map's node
// under the point (clamped to the grid), raised to the water over water
// cells.
//
//     float ground = 0;
//     if (xParticleFlow::GroundHeight(p, false, ground) && ground > p.z) p.z = ground;
#include "flowfx/flowfx_api.h"
#include "geometry/vec3.h"

namespace xParticleFlow {

// False, leaving the height, when the height map is asked for and there is
// none.
FLOWFX_API bool GroundHeight(const Vec3& p, bool precized, float& height);

}  // namespace xParticleFlow
