#pragma once
// An order: one particular thing a unit's behaviour is told to do now (the
// task to run by its class name and what that task needs). The behaviour
// carries it out only in its "golem" strategy and keeps a copy until then.
//
//     const Game::AI::Order attack("AttackEntityTask", enemy);
//     behaviour->ExecuteOrder(attack);
//     const Game::AI::Order zone("AttackEntityInZoneTask", Vec2(10, 20), 5.0f, 15.0f);
#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec2.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {

class GAME_API Order : public Utility::ISDLSerialized {
public:
    // Where a stored target that no longer exists is warned about.
    static constexpr xDebug::eWhere kTargetWhere{"AI/Behaviour/StrategyData", 60};
    static constexpr const char* kTargetNotFound = "Attacker::Order: target entity not found.";

    Order() = default;
    // Waypoint orders.
    Order(string taskName, string pathName, bool isAggressive);
    // Attack, go safety building.
    Order(string taskName, xEntity::eEntity* target);
    // Go home: the position is where the unit comes out.
    Order(string taskName, xEntity::eEntity* target, const Vec2& position);
    // Attack in zone: the position is the zone's centre.
    Order(string taskName, const Vec2& position, float internalRadius, float externalRadius);
    // Protect entity.
    Order(string taskName, xEntity::eEntity* target, float internalRadius, float externalRadius, float time);

    // Every key in any order; "center" is skipped, an unknown key too, and
    // a "target_id" of no entity is warned about and leaves the target empty.
    void Load(xIo::xSdl::eReader& reader) override;
    // "id", "path_name", "target_id" (with a target), "position", "time",
    // "external_radius", "internal_radius", "isagressive".
    void Store(xIo::xSdl::eWriter& writer) const override;

    xEntity::eEntity* Target() const { return target.Get(); }

    // The class name of the task to run.
    string taskName;
    // The waypoint group.
    string pathName;
    Utility::EntityLink target;
    Vec2 position{0.0f, 0.0f};
    float time = -1.0f;
    float externalRadius = 0.0f;
    float internalRadius = 0.0f;
    bool isAggressive = false;
};

}  // namespace Game::AI
