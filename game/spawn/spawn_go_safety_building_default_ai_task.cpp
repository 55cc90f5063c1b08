// The spawned units running to a safe building.
#include "game/spawn/spawn_go_safety_building_default_ai_task.h"

#include "game/ai/tasks/tasks_functional.h"
#include "loombase/tag.h"

namespace Game {

void GoSafetyBuildingDefaultAItask::HandleProperties() { HandleTargetTag(targetTag); }

void GoSafetyBuildingDefaultAItask::ApplyGroup(const Entities& entities)
{
    const AI::Functional::SetGoSafetyBuilding order{eTag(targetTag)};
    for (xEntity::eEntity* entity : entities)
        if (entity)
            order(entity);
}

}  // namespace Game
