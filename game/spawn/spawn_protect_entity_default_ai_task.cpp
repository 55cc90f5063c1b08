// The spawned units guarding a tag's entities.
#include "game/spawn/spawn_protect_entity_default_ai_task.h"

#include "game/ai/tasks/tasks_functional.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"

namespace Game {

// Orders spawned units to protect an entity that carries the target tag. A group shares no target:
// Apply searches the tagged entities afresh for each unit, so units standing apart may end up
// guarding different ones.
void ProtectEntityDefaultAITask::HandleProperties()
{
    HandleTargetTag(targetTag);
    xRix::Param("protect_radius", protectRadius);
}

void ProtectEntityDefaultAITask::Apply(xEntity::eEntity* entity)
{
    if (!entity)
        return;
    xEntity::eEntity* nearest = nullptr;
    float best = 0.0f;
    for (xEntity::eEntity* candidate : xEntity::GetEntitiesByTag(eTag(targetTag))) {
        if (!candidate)
            continue;
        const float distance = (candidate->Position() - entity->Position()).Norm2();
        // The null test accepts the first candidate at whatever distance, so the starting 0 in
        // best is never compared against.
        if (!nearest || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    if (nearest)
        AI::Functional::SetProtectEntity(nearest, protectRadius)(entity);
}

void ProtectEntityDefaultAITask::ApplyGroup(const Entities& entities)
{
    for (xEntity::eEntity* entity : entities)
        Apply(entity);
}

}  // namespace Game
