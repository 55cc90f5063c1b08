#pragma once
// Type 2 "attack_in_zone": the spawned units sweep a mission zone.
#include "game/spawn/spawn_default_ai_task.h"

namespace Game {

class GAME_API AttackInZoneDefaultAITask : public DefaultAITaskOf<2> {
public:
    // "target_zone", a choice among the mission zones.
    void HandleProperties() override;
    // "AttackEntityInZoneTask" in the zone's circle for each entity, from
    // one look-up of the zone; nothing when the name is empty or the
    // mission has no zone of that name.
    void ApplyGroup(const Entities& entities) override;

    string targetZone;
};

}  // namespace Game
