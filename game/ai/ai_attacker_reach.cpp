// The attacker's distances and tolerances from the RPG parameters.
#include "game/ai/internal/ai_attacker_reach.h"

#include "game/ai/ai_paths_finder.h"
#include "game/magic/magic_rpg_module.h"

namespace Game::AI {

// Picks the ranged or the melee figure for the kind of action, from the path finder's distances or
// the unit's RPG module.
float ApproachDistance(const xEntity::eEntity* unit, const xEntity::eEntity* target, bool ranged)
{
    return ranged ? GetRangedDistance(unit, target) : GetMeleeDistance(unit, target);
}

float AttackDistance(const xEntity::eEntity* unit, bool ranged)
{
    const RPGModule* rpg = RPGModule::Get(unit);
    if (!rpg)
        return 0.0f;
    const float limit = ranged ? rpg->RangedLimit() : rpg->MeleeLimit();
    // A positive limit replaces the reach: limit 3 with reach 2 gives 3, limit 0 with reach 2
    // gives 2.
    return limit > 0.0f ? limit : (ranged ? rpg->RangedReach() : rpg->MeleeReach());
}

float TurnTolerance(const xEntity::eEntity* unit, bool ranged)
{
    const RPGModule* rpg = RPGModule::Get(unit);
    // Without the module there is no tolerance at all.
    return rpg ? (ranged ? rpg->RangedTurnTolerance() : rpg->MeleeTurnTolerance()) : 0.0f;
}

}  // namespace Game::AI
