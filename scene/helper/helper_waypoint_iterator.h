#pragma once
// The route iterator: walks an entity along the waypoint graph forwards
// (choosing each next waypoint) or backwards (towards the route's first
// waypoint), and can be stored in a saved game. A plain value.
//
//     xHelper::xWaypoint::eIterator route;
//     route.Start("patrol/1", unit);
//     Vec3 points[3];
//     int n = route.GetMovePosition(points);     // 1 to 3 points to steer along
//     route.MoveNext();                          // arrived at To()
#include <cstdint>

#include "base/string.h"
#include "geometry/vec3.h"
#include "io/sdl_fwd.h"
#include "scene/helper/helper_remapable_id.h"
#include "scene/helper/helper_waypoint.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xHelper::xWaypoint {

class SCENE_API eIterator {
public:
    void Start(const eRemapableId& first, xEntity::eEntity* actor);
    void MoveNext();
    eDirection Direction() const { return direction_; }
    // A new direction turns the walk round: to becomes the waypoint ahead
    // in that direction, then the walk moves on once.
    void Direction(eDirection direction);
    void Pause() { suspended_ = true; }
    void Resume() { suspended_ = false; }
    // The waypoint of To(), and the one after it in the walk's direction.
    void UpdateWaypoints();

    const eRemapableId& First() const { return first_; }
    const eRemapableId& From() const { return from_; }
    const eRemapableId& To() const { return to_; }
    const eRemapableId& Next() const { return next_; }
    eWaypoint* Waypoint() const { return waypoint_; }
    xEntity::eEntity* Actor() const { return actor_; }
    bool Suspended() const { return suspended_; }
    bool Active() const { return waypoint_ != nullptr; }
    bool CanMove() const { return Active() && !suspended_; }

    // The cached waypoint's position, then up to two further ones; the
    // count. The look-ahead draws like any transition choice. The cached
    // waypoint must exist.
    int GetMovePosition(Vec3 points[3]) const;

    // "actor", "first", "from", "to", "next", "suspended", "direction",
    // each only when it applies.
    void Store(xIo::xSdl::eWriter& writer) const;
    // The same items in any order; absent ones leave their fields. An
    // actor id that names no entity gives none; an unknown direction -1.
    void Load(xIo::xSdl::eReader& reader);
    // "first: from -> (to) -> next", with " [backward]" and " [suspended]".
    string GetDump() const;

private:
    eDirection direction_ = forward;
    xEntity::eEntity* actor_ = nullptr;
    eRemapableId first_;
    eRemapableId from_;
    eRemapableId to_;
    eRemapableId next_;
    eWaypoint* waypoint_ = nullptr;
    bool suspended_ = false;
};

}  // namespace xHelper::xWaypoint
