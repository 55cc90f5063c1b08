#pragma once
// The questions everything that is placed, moves or falls asks of the land
// under a ground-plane point: the current scene's land answers from its
// working heightmap. Without a land they answer neutrally: height 0, the
// normal straight up, water at height 0, land type 0, no hit.
//
//     position.z = xScene::LandAltitude(Vec2(position.x, position.y));
#include <cstdint>

#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "scene/land/land_type.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

// The height of the land at p.
SCENE_API float LandAltitude(const Vec2& p);
// The land's unit normal at p.
SCENE_API Vec3 LandNormal(const Vec2& p);
// The height of the node under p, without interpolation.
SCENE_API float LandDirectAltitude(const Vec2& p);
// The height of the water surface.
SCENE_API float WaterAltitude();
// Whether the segment from → to meets the ground; the first ground point
// on it goes to hit (which may be null). False without a land.
SCENE_API bool LandIntersecting(const Vec3& from, const Vec3& to, Vec3* hit);
// Over water, lifts p to the water surface or to the ground, whichever is
// higher, and answers true; elsewhere, and without a land, leaves p.
SCENE_API bool Waterize(Vec3& p);

// The live scene's ground revision (eScene::GroundRevision), or 0 while
// there is no scene or a stand-in land answers, whose answers no revision
// follows. Two equal revisions other than 0 mean the land, the water and
// the clippers answer as they did.
SCENE_API uint32_t GroundRevision();
// The live scene's ground revision moves on; nothing without a scene.
SCENE_API void GroundChanged();

namespace xLand {

class eHeightmap;

// The land entity, or null without a land.
SCENE_API xEntity::eEntity* Entity();
// The working heightmap, or null without a land.
SCENE_API eHeightmap* Heightmap();
// The land type at p. A node marked water whose ground at p rises above
// the water surface gives the type of its first neighbour beyond it (x + 1,
// then y + 1, then both) that is no water, or the empty type.
SCENE_API eType TypeByPos(const Vec2& p);
// Whether p lies in water: the land under it is water and p is below the
// surface (with 0.05 to spare).
SCENE_API bool Water(const Vec3& p);
// The medium at p: the land type under water (under water itself once
// deeper than the "underwater" threshold), {0, air} higher above the
// ground than the "air" threshold, else the land type.
SCENE_API eType MilieuType(const Vec3& p);

}  // namespace xLand
}  // namespace xScene

namespace xScene::xLand::xInternal {

// Internal: lets tests stand a land of their own in for the queries while
// no land exists. The product never sets one.
class SCENE_API eStandIn {
public:
    virtual ~eStandIn();
    virtual float Altitude(const Vec2& p) const = 0;
    virtual Vec3 Normal(const Vec2& p) const = 0;
    virtual float WaterAltitude() const = 0;
    virtual eType TypeByPos(const Vec2& p) const = 0;
};

// Sets the stand-in (null for none) and returns the previous one.
SCENE_API const eStandIn* SetStandIn(const eStandIn* standIn);

}  // namespace xScene::xLand::xInternal
