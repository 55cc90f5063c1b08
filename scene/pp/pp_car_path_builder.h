#pragma once
// The car path builder: turns waypoints into a locomotion path a wheeled or
// tracked mover can drive, a spline to each waypoint where it is smooth and
// free, otherwise short straight or turning moves forward or backward
// first.
//
//     xPather::xLocomotion::ePath drive;
//     xPather::xTrajectory::eCarPathBuilder builder(drive, points, entity, heading, 4, 0.5f);
//     builder.Build(2, true, true);        // moves of 2 units, both ways allowed
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/vec2.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xPather {
namespace xLocomotion {
class ePath;
}

namespace xTrajectory {

class eBasic;

// The six tries: straight, then around the right (A) and the left (B)
// turning circle, forward and backward.
enum eMoveType : int32_t {
    MT_ForwardStraight = 0,
    MT_BackwardStraight = 1,
    MT_ForwardA = 2,
    MT_ForwardB = 3,
    MT_BackwardA = 4,
    MT_BackwardB = 5,
};

class SCENE_API eCarPathBuilder {
public:
    eCarPathBuilder(xLocomotion::ePath& path, const std::vector<Vec2>& waypoints, xEntity::eEntity* entity,
                    const Vec2& startDirection, float radius, float minCurveRatio);
    virtual ~eCarPathBuilder();

    // Drives to each waypoint from the second on, forward first when
    // allowed, then backward; stops at the first waypoint neither reaches.
    // Fewer than two waypoints build nothing.
    void Build(float distance, bool forward, bool backward);

protected:
    void SetupWaypoint(int32_t index);
    bool TrySpline();
    // A move of the type (its length or angle), then a spline to the
    // waypoint; both appended when smooth and free.
    bool Try(int32_t type, float amount);
    bool BuildDirection(float distance, bool forward, bool backward);
    // Nowhere along the segment does the distance per turned angle fall
    // below minCurveRatio.
    bool IsSmooth(const eBasic& segment) const;
    // The whole segment costs the entity less than 100000.
    bool IsPassable(const eBasic& segment) const;
    virtual void Render();

    xLocomotion::ePath& path;
    const std::vector<Vec2>& waypoints;
    xEntity::eEntity* entity;
    Vec2 startDirection;
    float radius;
    float minCurveRatio;
    float bias = 1;
    Vec2 previous{0, 0};
    Vec2 direction{0, 0};
    Vec2 position{0, 0};
    int32_t waypoint = 0;
    int32_t nextWaypoint = 0;
    Vec2 sideCentreA{0, 0};
    Vec2 sideCentreB{0, 0};
    bool allowed[6] = {true, true, true, true, true, true};
    bool backward = false;

private:
    // The spline from start to the waypoint, leaving with the tangent given
    // by before (the point behind the start) and startBias.
    // Null when it is not smooth or not free.
    std::unique_ptr<eBasic> Spline(const Vec2& start, const Vec2& before, float startBias) const;
};

}  // namespace xTrajectory
}  // namespace xPather
