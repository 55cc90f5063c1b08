#pragma once
// Flat land for the land queries while it lives: water of the kind 4 west
// of a shore line x = shore, dry land (kind 1) east of it, the ground and the
// water surface at the heights given.
//
//     const xTest::eShoreLand lake(100, 0, 2);   // a lake west of x = 100
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "scene/land/land_queries.h"

namespace xTest {

class eShoreLand : public xScene::xLand::xInternal::eStandIn {
public:
    eShoreLand(float shore, float ground, float water)
        : shore_(shore), ground_(ground), water_(water), previous_(xScene::xLand::xInternal::SetStandIn(this))
    {
    }
    ~eShoreLand() override { xScene::xLand::xInternal::SetStandIn(previous_); }
    eShoreLand(const eShoreLand&) = delete;
    eShoreLand& operator=(const eShoreLand&) = delete;

    float Altitude(const Vec2&) const override { return ground_; }
    Vec3 Normal(const Vec2&) const override { return Vec3(0, 0, 1); }
    float WaterAltitude() const override { return water_; }
    xScene::xLand::eType TypeByPos(const Vec2& p) const override
    {
        return xScene::xLand::eType(xScene::xLand::ePPEnum(p.x < shore_ ? 4 : 1), xScene::xLand::eIIEnum(0));
    }

private:
    float shore_, ground_, water_;
    const eStandIn* previous_;
};

}  // namespace xTest
