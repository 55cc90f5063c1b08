#pragma once
// The appliers of the logic effects and the two that give orders: the
// summon, whose new unit guards the attacker, and the taunt, which turns
// the target on it.
#include "game/inventoryitems/inventoryitems_hit_info.h"

namespace Game::UnitActions {

// Applies one effect of a record, adding what it summons to the list; true
// when it took effect.
using EffectApplier = bool (*)(const ActionLogicEffect& effect, const HitInfo& hit, SummonList& summons);

// Spawns the unit named by the effect 2 units before the target, on the
// ground line from the attacker, of the attacker's kingdom, guarding it;
// false without an attacker, with a full list or when the spawn fails.
bool ApplySummon(const ActionLogicEffect& effect, const HitInfo& hit, SummonList& summons);
// The target attacks the attacker; false without an attacker, for a
// target its RPG module keeps from taunts, or one that takes no order.
bool ApplyTaunt(const ActionLogicEffect& effect, const HitInfo& hit, SummonList& summons);

}  // namespace Game::UnitActions
