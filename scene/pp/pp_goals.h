#pragma once
// The goals of grid searches: each gives the search its box and its target
// point, is asked for every cell the search expands and says when it is
// done, and writes the waypoint path to the cells it accepts.
//
//     xPather::ePath path;
//     xPather::xGoal::eNearestPoint goal(path, handle, start, target, false);
//     xPather::eGrider().Search(goal);     // nearest reachable cell when the target is walled in
//
// A goal lives on the caller's stack for one search.
#include <cstdint>
#include <optional>

#include "geometry/vec2.h"
#include "scene/pp/pp_handle.h"
#include "scene/scene_api.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xPather {

class eGrider;
class ePath;

namespace xGoal {

class SCENE_API eGeneric {
public:
    eGeneric(const eHandle& handle, const Vec2& start, const Vec2& target);
    virtual ~eGeneric();

    // Called by the search once the grid is laid out.
    virtual void Init(eGrider* grider);
    // Called when the search ends, reached or not.
    virtual void Done();
    // Asked for every expanded cell (its centre, cost and index); true ends
    // the search.
    virtual bool IsReached(const Vec2& centre, float g, int32_t cell) = 0;
    // Called in place of a search when the box holds more cells than a
    // search may take; nothing by default.
    virtual void Oversized();

    eGrider* grider = nullptr;
    eHandle handle;
    Vec2 start;
    Vec2 target;
    Vec2 boxMin{0, 0};
    Vec2 boxMax{1, 1};
    bool stopWhenEnclosed = false;

protected:
    // The path to the cell: the end point first when it is near and free,
    // then the centres back to the start's; smoothed and optimised as the
    // console settings say.
    void BuildGridPath(ePath& path, int32_t cell, const Vec2& end) const;
};

// The target point's cell.
class SCENE_API eSinglePoint : public eGeneric {
public:
    eSinglePoint(ePath& path, const eHandle& handle, const Vec2& start, const Vec2& target);

    void Init(eGrider* grider) override;
    bool IsReached(const Vec2& centre, float g, int32_t cell) override;
    // The straight path, when it costs less than 100000.
    void Oversized() override;

    ePath& path;
    int32_t startCell = -1;
    int32_t targetCell = -1;
};

// The target's cell or any cell whose centre lies in the area, the target
// being the centre of the area's bounding circle.
class SCENE_API eSingleArea : public eSinglePoint {
public:
    eSingleArea(ePath& path, const eHandle& handle, const Vec2& start, const xGeometry::eBoundingObject* area);

    bool IsReached(const Vec2& centre, float g, int32_t cell) override;

    const xGeometry::eBoundingObject* area;
};

// The first cell outside the area, from the handle's entity, or from start
// for a handle without one.
class SCENE_API eAvoidArea : public eSinglePoint {
public:
    eAvoidArea(ePath& path, const eHandle& handle, const xGeometry::eBoundingObject* area, float clearance,
               std::optional<Vec2> start = std::nullopt);

    bool IsReached(const Vec2& centre, float g, int32_t cell) override;
    // Nothing: the path stays invalid.
    void Oversized() override;

    const xGeometry::eBoundingObject* area;
    // Without an entity and a start there is nowhere to leave from.
    bool hasCentre;
};

// The target's cell; failing that, the reached cell nearest to the target,
// or staying, by the approach rules.
class SCENE_API eNearestPoint : public eSinglePoint {
public:
    eNearestPoint(ePath& path, const eHandle& handle, const Vec2& start, const Vec2& target, bool alwaysNearest);

    bool IsReached(const Vec2& centre, float g, int32_t cell) override;
    void Done() override;

    float bestDistance = 1e38f;
    int32_t bestCell = -1;
    Vec2 bestPoint{0, 0};
    bool alwaysNearest;
};

// Several targets at once, around the start.
class SCENE_API eManyPoints : public eGeneric {
public:
    struct eTarget {
        Vec2 point{0, 0};
        float height = 0;
        // What reaching it cost; 100000 until then (the caller sets it).
        float cost = 100000;
        ePath* path = nullptr;
        int32_t cell = -1;
    };

    eManyPoints(const eHandle& handle, const Vec2& start, float extent, eTarget* targets, int32_t count);

    void Init(eGrider* grider) override;
    bool IsReached(const Vec2& centre, float g, int32_t cell) override;

    eTarget* targets;
    int32_t count;
    // The targets still to reach.
    int32_t left;
};

// A cell whose mover circle meets the area; the path ends one cell short.
class SCENE_API eTouchArea : public eSinglePoint {
public:
    bool IsReached(const Vec2& centre, float g, int32_t cell) override;

    const xGeometry::eBoundingObject* area;

protected:
    eTouchArea(ePath& path, const eHandle& handle, const Vec2& start, const Vec2& target,
               const xGeometry::eBoundingObject* area);
};

}  // namespace xGoal
}  // namespace xPather
