#pragma once
// The straight path: the cheap first answer to a route request, and the
// test of every straight move a planner considers.
//
//     xPather::eLinearPath line(handle, start, end);       // end clipped into the bound
//     xPather::eBlockage blockage;
//     float cost = line.EvaluateCost(&blockage);
//     if (cost < xPather::kBlocked) line.GetPath(cost, path);
#include "geometry/vec2.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_handle.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xPather {

class ePath;

class SCENE_API eLinearPath {
public:
    // Copies the handle and the points; end is clipped by the handle.
    eLinearPath(const eHandle& handle, const Vec2& start, const Vec2& end);

    // The areas the mover's capsule (a circle when the ends are equal)
    // meets, each once, then the land in equal steps of at most 0.5; 100000
    // for an end clipped back into a strict-clip bound (no blockage given).
    float EvaluateCost(eBlockage* blockage) const;
    // |end − start|.
    float ExpectedCost() const;
    // One land step from start to end, no areas.
    float TerrainCost() const;
    // Clears the path and fills it: end with cost, start with 0, the handle,
    // the total cost; valid.
    void GetPath(float cost, ePath& path) const;
    // Pulls end back towards start, to within 1/64 of the way, so that the
    // mover's capsule stops short of the entity's flat areas.
    void AlignToObject(const xEntity::eEntity* entity);

    bool endClipped = false;
    eHandle handle;
    Vec2 start;
    Vec2 end;
};

}  // namespace xPather
