#pragma once
// A planned route: its waypoints from the destination (element 0) back to
// the start, the total cost and the handle it was planned for.
//
//     xPather::ePath path;
//     path.Setup(handle, cost);
//     path.Add({destination, cost});
//     path.Add({start, 0});
//     path.IsValid();   // set up, and two points at least
#include <vector>

#include "geometry/vec2.h"
#include "scene/pp/pp_handle.h"
#include "scene/scene_api.h"

namespace xPather {

struct eWaypoint {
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
