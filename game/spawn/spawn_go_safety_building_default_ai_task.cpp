// The spawned units running to a safe building.
#include "game/spawn/spawn_go_safety_building_default_ai_task.h"

#include "game/ai/tasks/tasks_functional.h"
#include "loombase/tag.h"
#include "rix/serve_param.h"

namespace Game {

void GoSafetyBuildingDefaultAItask::HandleProperties() { xRix::Param("target_tag", targetTag); }

void GoSafetyBuildingDefaultAItask::ApplyGroup(const Entities& entities)
{
    const AI::Functional::SetGoSafetyBuilding order{eTag(targetTag)};
    for (xEntity::eEntity* entity : entities)
        if (entity)
            order(entity);
}

}  // namespace Game
