#pragma once
// Internal: the arithmetic of the weather, which tests reach: its own random sequence,
// the target count of a region, the sway, the entry of a falling segment
// into the view and the carry of a particle with the camera.
#include <cstdint>

#include "geometry/box.h"
#include "geometry/frustum.h"
#include "geometry/matrix44.h"
#include "geometry/vec3.h"
#include "loombase/randomizer.h"
#include "scene/scene_api.h"

namespace xScene::xEnvironment::xInternal {

// Makes a generator holding the seed current while it lives; the advanced
// state goes back into the seed and the previous generator is put back.
class SCENE_API eOwnRandom {
public:
    explicit eOwnRandom(uint32_t& seed);
    ~eOwnRandom();
    eOwnRandom(const eOwnRandom&) = delete;
    eOwnRandom& operator=(const eOwnRandom&) = delete;

private:
    uint32_t& seed_;
    xRnd::eRandomizer own_;
    xRnd::eRandomizer* previous_;
};

// Draws from the generator in force: in [0, 1), 24 bits scaled by 2^-24;
// uniform in [low, high); uniform within centre ± spread.
SCENE_API float UnitDraw();
inline float Between(float low, float high) { return low + (high - low) * UnitDraw(); }
inline float Around(float centre, float spread) { return centre + (2 * UnitDraw() - 1) * spread; }

// box width x box depth x density x 0.02, truncated, within 0..limit; a
// density that is not a number, or a region that is not finite, gives 0.
SCENE_API int TargetCount(const xGeometry::eBox3& box, float density, int limit);

// The sway of air particles at the quant time (ms): amplitude 0.06 for
// rain, 0.2 for snow.
SCENE_API Vec3 Sway(uint32_t quantTime, bool snow);

// Where the segment from → to first lies inside the view volume: true with
// the point in at, false when the segment misses it.
SCENE_API bool EnterView(const xGeometry::eFrustum& view, const Vec3& from, const Vec3& to, Vec3* at);

// A particle carried with the camera: projected through the previous
// view-projection (with the divide by w) and taken back to the world
// through the current inverse, so that it keeps its place on the screen.
SCENE_API Vec3 CarryWithView(const Vec3& position, const Matrix44& previousView, const Matrix44& currentUnxform);

}  // namespace xScene::xEnvironment::xInternal
