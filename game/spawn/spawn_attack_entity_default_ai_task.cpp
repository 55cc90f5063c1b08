// The spawned units attacking a tag's entities.
#include "game/spawn/spawn_attack_entity_default_ai_task.h"

#include "game/ai/ai_distribute_attack_targets.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_tags.h"

namespace Game {

// Offers the target tag as a property and hands the group, with all entities of that tag, to the
// shared target distribution.
void AttackEntityDefaultAITask::HandleProperties() { HandleTargetTag(targetTag); }

void AttackEntityDefaultAITask::ApplyGroup(const Entities& entities)
{
    // The tag is looked up at each call, so the targets are those present then.
    AI::DistributeAttackTargets(xEntity::GetEntitiesByTag(eTag(targetTag)), entities, string(), KingdomDescriptor(),
                                xEntity::xRaw::eId());
}

}  // namespace Game
