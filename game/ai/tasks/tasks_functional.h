#pragma once
// Orders for whole groups: a mission command or a spawner builds one
// functor, applies it to every entity of its group and drops it. Each
// living entity with a behaviour is switched to "golem" and given the
// order; the waypoint functor gathers its group first and orders it when
// it is destroyed.
//
//     Game::AI::Functional::SetProtectEntity protect(king, 8.0f);   // radii 8 and 10
//     Game::AI::Functional::SetProtectEntity(20.0f)(guard, tower);  // radii 20 and 25
//     for (xEntity::eEntity* unit : guards)
//         protect(unit);
//     {
//         Game::AI::Functional::SetWaypoint walk(zone, "north_road", 2);
//         for (xEntity::eEntity* unit : wave)
//             walk(unit);
//     }   // the group walks "north_road", forced
#include <vector>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"

namespace xHelper {
class eZone;
}

namespace Game::AI::Functional {

// What an alive entity without a behaviour is told.
inline constexpr const char* kNoBehaviour = "Trying to set attack mode for entity with out behaviour";
inline constexpr xDebug::eWhere kSafetyWhere{"AI/Tasks/Utils/Functional", 105};
inline constexpr xDebug::eWhere kZoneWhere{"AI/Tasks/Utils/Functional", 149};

// "AttackEntityTask" against the target.
class GAME_API SetAttackEntity {
public:
    explicit SetAttackEntity(xEntity::eEntity* target);
    // Without a target of its own: each call names the one to attack.
    SetAttackEntity() : SetAttackEntity(nullptr) {}
    // The entity attacks the target given at construction.
    void operator()(xEntity::eEntity* entity) const;
    // The entity attacks the target.
    void operator()(xEntity::eEntity* entity, xEntity::eEntity* target) const;

private:
    eSoftLink<xEntity::eEntity> target_;
};

// "ProtectEntityTask" of the entity within r, leaving it no farther than
// 1.25 r, for as long as it takes.
class GAME_API SetProtectEntity {
public:
    SetProtectEntity(xEntity::eEntity* protect, float radius);
    // Without an entity of its own: each call names the one to protect.
    explicit SetProtectEntity(float radius) : SetProtectEntity(nullptr, radius) {}
    // The entity protects the one given at construction.
    void operator()(xEntity::eEntity* entity) const;
    // The entity protects the target.
    void operator()(xEntity::eEntity* entity, xEntity::eEntity* target) const;

    float InternalRadius() const { return internalRadius_; }
    float ExternalRadius() const { return externalRadius_; }

private:
    eSoftLink<xEntity::eEntity> protect_;
    float internalRadius_;
    float externalRadius_;
};

// "GoSafetyBuildingTask" to one building drawn once, at construction, from
// the first eight entities of the tag that are buildings with a home.
class GAME_API SetGoSafetyBuilding {
public:
    // How many of the tagged buildings the draw takes.
    static constexpr size_t kCandidates = 8;

    explicit SetGoSafetyBuilding(const eTag& tag);
    void operator()(xEntity::eEntity* entity) const;

    // The building drawn; null when the tag names none.
    xEntity::eEntity* Building() const { return building_.Get(); }

private:
    eSoftLink<xEntity::eEntity> building_;
};

// "AttackEntityInZoneTask" in the zone's circle: its centre, its radius r
// and 1.25 r. A zone of another shape is a console line, and the order
// carries centre and radii 0.
class GAME_API SetAttackInZone {
public:
    explicit SetAttackInZone(const xHelper::eZone& zone);
    void operator()(xEntity::eEntity* entity) const;

    // Whether the zone was a circle.
    bool Circle() const { return circle_; }

    const Vec2& Centre() const { return centre_; }
    float InternalRadius() const { return internalRadius_; }
    float ExternalRadius() const { return externalRadius_; }

private:
    Vec2 centre_{0.0f, 0.0f};
    float internalRadius_ = 0.0f;
    float externalRadius_ = 0.0f;
    bool circle_ = false;
};

// Gathers a group and, when destroyed, orders it along the waypoint path:
// mode 0 "WaypointTimidTask", 1 "WaypointBoldTask", 2 "WaypointBoldTask"
// forced. Another mode names no task and orders nothing.
class GAME_API SetWaypoint {
public:
    // The zone may be null; it must outlive the functor.
    SetWaypoint(const xHelper::eZone* zone, string path, int mode);
    ~SetWaypoint();
    SetWaypoint(const SetWaypoint&) = delete;
    SetWaypoint& operator=(const SetWaypoint&) = delete;

    // Joins the group unless a zone is given and the entity, alive, is
    // outside it.
    void operator()(xEntity::eEntity* entity);

    // The group gathered so far; deleted entities read as null.
    std::vector<xEntity::eEntity*> Group() const;

private:
    const xHelper::eZone* zone_;
    string path_;
    int mode_;
    std::vector<eSoftLink<xEntity::eEntity>> group_;
};

}  // namespace Game::AI::Functional
