#pragma once
// The cost model: what a mover, described by its handle, pays to pass over
// the land and through the obstacle areas of the path storage. Open ground
// costs 1 a unit plus the profile's terrain and slope costs; an obstacle
// area adds its class cost; 100000 and more is blocked, and a function that
// stops at a blockage answers exactly 100000 and says what blocked.
//
//     xPather::eBlockage blockage;
//     float cost = xPather::eLinearPath(handle, from, to).EvaluateCost(&blockage);
//     if (cost >= xPather::kBlocked && blockage.kind == xPather::eBlockage::BK_Area) ... blockage.entity
//     Vec2 stop;
//     xPather::MoveUntilBlocked(handle, from, to, stop);     // the last free point
#include <cstdint>
#include <vector>

#include "geometry/bounding_object.h"
#include "geometry/vec2.h"
#include "scene/pp/pp_handle.h"
#include "scene/scene_api.h"
#include "scene/spatial/spatial_area.h"

namespace xEntity {
class eEntity;
}
namespace xScene::xLand {
class eHeightmap;
}

namespace xPather {

class ePath;
namespace xTrajectory {
class eBasic;
}

// Costs at or above it are blocked.
constexpr float kBlocked = 100000.0f;
// The length of the steps costs are sampled in.
constexpr float kCostStep = 0.5f;

// What blocked a passage; the caller clears it first.
struct eBlockage {
    enum : int32_t { BK_None = 0, BK_Area = 1, BK_Land = 2 };
    int32_t kind = BK_None;
    // The blocking area's owner (kind 1).
    xEntity::eEntity* entity = nullptr;
};

// Walks the land from point to point, each step priced node by node.
class SCENE_API eAccurateCostIntegrator {
public:
    eAccurateCostIntegrator(const eHandle& handle, const Vec2& start);
    virtual ~eAccurateCostIntegrator();

    // The land cost from previous to p, which becomes previous: (1 +
    // terrain + slope cost) times the length in each node, 100000 where a
    // node is impassable; 1 a unit without a heightmap.
    float Step(const Vec2& p);

    eHandle handle;
    Vec2 previous;

protected:
    const xScene::xLand::eHeightmap* land_;
};

// The land walk with the obstacle areas each step's capsule touches.
class SCENE_API eAreaCostIntegrator : public eAccurateCostIntegrator {
public:
    // blockage may be null.
    eAreaCostIntegrator(const eHandle& handle, const Vec2& start, eBlockage* blockage);
    ~eAreaCostIntegrator() override;

    // The land step, then the areas met by the capsule from the old
    // previous to p with the profile's radius; at or above 100000 the
    // blockage says land (kind 2) or the area.
    float Step(const Vec2& p);

    eBlockage* blockage;
    std::vector<const xSpatial::eArea*> areas;

private:
    xGeometry::eBoundingTemplate<xGeometry::eCapsule2> capsule_;
};

// The mask the handle's queries pass to the path storage: its entity's
// zones' mask, all bits without them.
SCENE_API uint32_t ZoneMask(const eHandle& handle);
// The areas of the path storage that shape meets, into out (emptied
// first); none outside a scene.
SCENE_API void QueryAreas(const eHandle& handle, xGeometry::eBoundingObject& shape,
                          std::vector<const xSpatial::eArea*>& out);

// The cost of one obstacle area: 0 for the mover's own areas, those of
// entities linked below it and areas without a class; else the class rules.
SCENE_API float PassageCost(const eHandle& handle, const xSpatial::eArea* area);
// The sum over the areas from the last to the first, stopping at 100000
// (the blockage gets kind 1 and that area's owner).
SCENE_API float PassageCost(const eHandle& handle, const std::vector<const xSpatial::eArea*>& areas,
                            eBlockage* blockage);
// Moving along the segment from t0 to t1 in random steps of 0.25 to 0.75
// units (xRnd::randomizer); 0 when t1 <= t0.
SCENE_API float PassageCost(const eHandle& handle, const xTrajectory::eBasic& segment, float t0, float t1,
                            eBlockage* blockage);

// Whether the point is blocked for the handle, clipped back from outside
// its bound included.
SCENE_API bool IsPositionBlocked(const eHandle& handle, const Vec2& p);
// Whether each of attempts random points ahead of centre (the direction's
// angle ± 90 degrees, under radius away) is blocked; true for attempts <= 0.
SCENE_API bool IsSectorBlocked(const eHandle& handle, const Vec2& centre, const Vec2& direction, float radius,
                               int attempts);
// A free random point under 1.3^ring × the profile's radius from the
// handle's entity into out; false when attempts found none, and for a handle
// without entity.
SCENE_API bool FindAvoidancePoint(const eHandle& handle, Vec2& out, int ring, int attempts);
// Walks from towards to in equal steps of at most 0.5: the cost of the free
// steps, the last free point into out (from when the first step is blocked).
SCENE_API float MoveUntilBlocked(const eHandle& handle, const Vec2& from, const Vec2& to, Vec2& out);
// The straight path from the handle's entity to target (clipped), costed by
// its length; the path is cleared and left invalid without an entity.
SCENE_API void CreateLinearPath(const eHandle& handle, const Vec2& target, ePath& path);

}  // namespace xPather
