// The spawned units sweeping a mission zone.
#include "game/spawn/spawn_attack_in_zone_default_ai_task.h"

#include "game/ai/tasks/tasks_functional.h"
#include "game/utility/utility_browse.h"
#include "game/utility/utility_mission_zone.h"
#include "rix/serve_param.h"

namespace Game {

// Offers the mission's zones as a property and, when a group is applied, gives its entities one
// shared order for the chosen zone.
void AttackInZoneDefaultAITask::HandleProperties()
{
    // Static, so that the selection info is built once and outlives the call.
    static const xRix::eValueInfo info = xRix::MakeSelectInfo(&Utility::GetZones, nullptr);
    xRix::Param("target_zone", targetZone, &info);
}

void AttackInZoneDefaultAITask::ApplyGroup(const Entities& entities)
{
    const xHelper::eZone* zone = Utility::FindMissionZone(targetZone);
    if (!zone)
        return;
    // Made once before the loop, since every entity gets the same zone.
    const AI::Functional::SetAttackInZone order(*zone);
    for (xEntity::eEntity* entity : entities)
        if (entity)
            order(entity);
}

}  // namespace Game
