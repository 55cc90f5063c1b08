#pragma once
// A planned route: its waypoints from the destination (element 0) back to
// the start, the total cost and the handle it was planned for, and what
// movers do with it afterwards.
//
//     xPather::ePath path;
//     path.Add({destination, cost});       // destination first
//     path.Add({start, 0});
//     path.Setup(handle, cost);
//     path.IsValid();                      // set up, and two points at least
//     path.Optimize();                     // the waypoints a straight move skips go
//     Vec2 ahead;
//     if (path.GetPosition(ahead, 10)) ... // 10 units along from the start
//
// Every operation but Add and Reserve does nothing (or answers false or 0)
// on a path that is not valid.
#include <vector>

#include "geometry/vec2.h"
#include "scene/pp/pp_handle.h"
#include "scene/scene_api.h"

namespace xPather {

struct SCENE_API eWaypoint {
    Vec2 position;
    float cost = 0;  // accumulated from the start of the path
};

class SCENE_API ePath {
public:
    using ePoints = std::vector<eWaypoint>;

    // Empties the points, the cost becomes 0, the path is not set up and its
    // handle is a default handle.
    void Clear();
    // Takes a copy of the handle and the total cost; the path is set up.
    void Setup(const eHandle& handle, float cost);
    // Set up, and holding two points at least.
    bool IsValid() const { return valid_ && points_.size() >= 2; }
    // Appends a point on the start side.
    void Add(const eWaypoint& point) { points_.push_back(point); }
    void Reserve(unsigned count) { points_.reserve(count); }

    // The sum of the 2D distances between consecutive waypoints.
    float Length() const;
    // The point d along the polyline from the start; false (out untouched)
    // for d at or beyond the length. A negative d lies behind the start on
    // the first segment's line.
    bool GetPosition(Vec2& out, float d) const;
    // Cuts the path to end d along from the start, the cut point's cost
    // interpolated; d at or beyond the length changes nothing.
    void Shorten(float d);
    // Continues with next, which starts where this path ends: next's points
    // but its start go in front, their costs raised by this path's cost.
    void Attach(const ePath& next);
    // Whether the straight move between the two waypoints costs less than
    // 1.5 times what the path planned for it.
    bool IsPassable(const eWaypoint& from, const eWaypoint& to) const;
    // One pass that moves each inner waypoint to the midpoint of its
    // neighbours where the straight move between them is passable.
    void Smooth();
    // Drops the waypoints a passable straight move skips, from the start on.
    void Optimize();
    // Drops waypoints at the position of their neighbour nearer the
    // destination; left as it is when fewer than two would stay.
    void Undupe();

    const ePoints& Points() const { return points_; }
    float Cost() const { return cost_; }
    const eHandle& Handle() const { return handle_; }

private:
    ePoints points_;
    float cost_ = 0;
    eHandle handle_;
    bool valid_ = false;
};

}  // namespace xPather
