// A mission's targets dealt out to its attackers.
#include "game/ai/ai_assign_attack_targets.h"

#include <algorithm>

#include "game/ai/internal/ai_target_shuffle.h"
#include "game/ai/tasks/tasks_functional.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_mission_zone.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/helper/helper_zone.h"

namespace Game::AI {
namespace {

// Narrows both lists first and only then pairs them, so the pairing sees targets that passed every
// test. AssignAttackTargets resolves the zone and the kingdom tag once and hands them to the
// predicate here for each target. The predicate stops at the first test that fails, null before
// the rest because the later ones work on the entity. A null zone or an empty tag lifts its own
// test only.
bool Kept(const xEntity::eEntity* target, const xHelper::eZone* zone, const eTag& kingdom)
{
    if (!target)
        return false;
    if (zone && !zone->Inside(target))
        return false;
    if (!kingdom.empty() && EntityKingdomDescriptor(target).tag != kingdom)
        return false;
    const Unit* unit = Extender<Unit>(target);
    if (unit && unit->inBuilding)
        return false;
    return !IsDead(target);
}

}  // namespace

void AssignAttackTargets(std::vector<xEntity::eEntity*>& attackers, std::vector<xEntity::eEntity*>& targets,
                         const string& zone, const string& kingdom, const xEntity::xRaw::eId& attackerRaw,
                         const Functional::SetAttackEntity& attack)
{
    if (targets.empty())
        return;
    const xHelper::eZone* area = Utility::FindMissionZone(zone);
    const eTag tag(Utility::ToLower(kingdom));
    std::erase_if(targets, [&](const xEntity::eEntity* target) { return !Kept(target, area, tag); });
    // Asked again after the filter: the loop below takes k modulo the count, which must not be
    // zero. Returning here also leaves the attackers' list as it came.
    if (targets.empty())
        return;
    if (attackerRaw.Valid())
        std::erase_if(attackers, [&](const xEntity::eEntity* attacker) {
            return !attacker || attacker->RawId() != attackerRaw;
        });
    xInternal::ShuffleTargets(targets);
    // With 5 attackers and 2 targets the indices run 0, 1, 0, 1, 0. If attacker 1 is null,
    // attacker 2 still gets target 0.
    for (size_t k = 0; k < attackers.size(); ++k)
        if (attackers[k])
            attack(attackers[k], targets[k % targets.size()]);
}

}  // namespace Game::AI
