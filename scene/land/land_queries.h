#pragma once
// The questions everything that is placed, moves or falls asks of the land
// under a ground-plane point. Without a land they answer neutrally: height
// 0, the normal straight up, water at height 0, land type 0.
//
//     position.z = xScene::LandAltitude(Vec2(position.x, position.y));
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "scene/land/land_type.h"
#include "scene/scene_api.h"

namespace xScene {

// The height of the land at p.
SCENE_API float LandAltitude(const Vec2& p);
// The land's unit normal at p.
SCENE_API Vec3 LandNormal(const Vec2& p);
// The height of the water surface.
SCENE_API float WaterAltitude();

namespace xLand {

// The land type at p.
SCENE_API eType TypeByPos(const Vec2& p);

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
