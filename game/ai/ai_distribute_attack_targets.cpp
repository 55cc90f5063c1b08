// The targets of a group of attackers, shared out in turn.
#include "game/ai/ai_distribute_attack_targets.h"

#include "game/ai/internal/ai_target_shuffle.h"
#include "game/ai/tasks/tasks_functional.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_mission_zone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/helper/helper_zone.h"

namespace Game::AI {
namespace {

// Filters the targets, shuffles those left and deals them round the group with a wrapping index.
// Qualifies tests zone, kingdom, interaction and death, and lets a null target through so that it
// still takes a turn. The raw id is tested beside it in the loop, where null is let through again.
bool Qualifies(const xEntity::eEntity* target, const xHelper::eZone* zone, const KingdomDescriptor& kingdom)
{
    if (!target)
        return true;
    if (zone && !zone->Inside(target))
        return false;
    // Only the tag decides whether any kingdom will do; once it is set, the whole descriptors are
    // compared.
    if (!kingdom.tag.empty() && EntityKingdomDescriptor(target) != kingdom)
        return false;
    const Unit* unit = Extender<Unit>(target);
    if (unit && !unit->canInteract)
        return false;
    return !IsDead(target);
}

}  // namespace

void DistributeAttackTargets(const std::vector<xEntity::eEntity*>& targets,
                             const std::vector<xEntity::eEntity*>& group, const string& zoneName,
                             const KingdomDescriptor& kingdom, const xEntity::xRaw::eId& rawId)
{
    if (targets.empty())
        return;
    const xHelper::eZone* zone = Utility::FindMissionZone(zoneName);
    std::vector<xEntity::eEntity*> kept;
    kept.reserve(targets.size());
    for (xEntity::eEntity* target : targets)
        if (Qualifies(target, zone, kingdom) && (!rawId.Valid() || !target || target->RawId() == rawId))
            kept.push_back(target);
    xInternal::ShuffleTargets(kept);
    // Every target may have been refused, and the remainder below needs a size above zero.
    if (kept.empty())
        return;
    size_t next = 0;
    for (xEntity::eEntity* entity : group) {
        xEntity::eEntity* target = kept[next];
        // Advanced before the null test, so a skipped pair uses up its target. With two kept,
        // index 1 goes back to 0.
        next = (next + 1) % kept.size();
        if (!entity || !target)
            continue;
        const Functional::SetAttackEntity attack(target);
        attack(entity);
    }
}

}  // namespace Game::AI
