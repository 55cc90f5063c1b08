#pragma once
// Routes over a path network: a best-first search over nodes and portals,
// driven by a goal that says when it is done, and the waypoint path through
// the portals of the node chain it found.
//
//     xPather::ePath path;
//     xPather::xNetwork::xGoal::ePoint goal(handle, path, from, to, true);
//     goal.task = &task;                   // its maxCost and optimize
//     goal.GetPath();
//     if (path.IsValid()) ...
//
// A goal lives on the caller's stack for one search. A search may be run
// from inside a goal's IsReached: it has its own open list and crossings,
// and the outer search's node state is given back when it ends.
#include "geometry/vec2.h"
#include "scene/pp/pp_handle.h"
#include "scene/scene_api.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xPather {
class ePath;
namespace xTask {
class eGeneric;
}
}  // namespace xPather

namespace xPather::xNetwork {

class eNetwork;
struct eNode;

namespace xGoal {
class eGeneric;
}

// Searches from node start towards node target until the goal is reached
// or the open list runs empty; nothing for a negative node. The results
// stay in the nodes' g, parentPortal and searchState.
SCENE_API void Search(eNetwork& network, int start, int target, xGoal::eGeneric& goal);

namespace xGoal {

class SCENE_API eGeneric {
public:
    eGeneric(const eHandle& handle, const Vec2& from);
    virtual ~eGeneric();
    eGeneric(const eGeneric&) = delete;
    eGeneric& operator=(const eGeneric&) = delete;

    // Searches and fills the goal's path.
    virtual void GetPath() = 0;
    // Asked for every node the search takes from the open list; true stops.
    virtual bool IsReached(const eNode& node) = 0;
    virtual bool UseHeuristic() const { return true; }

    // Fills path from `from` to `to` (when given) along the parent portals
    // of the end node, destination first; a null end node builds nothing.
    void BuildPath(ePath& path, const eNode* end, const Vec2* from, const Vec2* to) const;

    Vec2 from;
    eHandle handle;
    // Set by the caller; supplies maxCost and optimize (defaults without).
    const xTask::eGeneric* task = nullptr;
    // The network of the running GetPath.
    eNetwork* network = nullptr;

protected:
    float MaxCost() const;
};

class SCENE_API ePointExact : public eGeneric {
public:
    ePointExact(const eHandle& handle, ePath& path, const Vec2& from, const Vec2& to);
    void GetPath() override;
    bool IsReached(const eNode& node) override;

    Vec2 target;
    const eNode* targetNode = nullptr;
    bool reached = false;
    ePath& path;
};

class SCENE_API ePoint : public eGeneric {
public:
    ePoint(const eHandle& handle, ePath& path, const Vec2& from, const Vec2& to, bool acceptNearest);
    void GetPath() override;
    bool IsReached(const eNode& node) override;

    Vec2 target;
    const eNode* targetNode = nullptr;
    const eNode* closest = nullptr;
    float bestDistance = 1e38f;
    bool acceptNearest;
    ePath& path;
};

class SCENE_API eAreaInside : public eGeneric {
public:
    eAreaInside(const eHandle& handle, ePath& path, const Vec2& from, const xGeometry::eBoundingObject* area);
    void GetPath() override;
    bool IsReached(const eNode& node) override;

    Vec2 target;
    const xGeometry::eBoundingObject* area;
    const eNode* reachedNode = nullptr;
    ePath& path;

protected:
    void Finish(int start, int target);
};

class SCENE_API eAreaOutside : public eAreaInside {
public:
    eAreaOutside(const eHandle& handle, ePath& path, const Vec2& from, const xGeometry::eBoundingObject* area);
    void GetPath() override;
    bool IsReached(const eNode& node) override;
};

// Floods the network up to a cost limit; the nodes' g of the current stamp
// tell what reaching them costs. No path.
class SCENE_API eEvaluateNetwork : public eGeneric {
public:
    eEvaluateNetwork(const eHandle& handle, const Vec2& from, float limit, bool applyChanges);
    void GetPath() override;
    bool IsReached(const eNode& node) override;
    bool UseHeuristic() const override { return false; }

    float limit;
    bool applyChanges;
};

}  // namespace xGoal
}  // namespace xPather::xNetwork
