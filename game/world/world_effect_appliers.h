#pragma once
// What effects do to a unit: each effect of a set is carried out by its tag
// on a target made for one application (the unit's effector parameters and
// counters, its health, mana, death, behaviour and fog visor), and undone
// by its removal. Immunities strip effects from a set before it is applied.
//
//     Game::EffectTarget target = Game::EffectTarget::Of(orc, taunter);
//     Game::ApplyEffects(perk.effects, target);    // taunted: the orc attacks the taunter
//     Game::RemoveEffects(perk.effects, target);   // and is released
#include <cstdint>

#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class EffectSet;
class EffectorParams;
class FogVisor;
class Health;
class Mana;
class UnitDeath;
namespace AI {
class Behaviour;
}

struct GAME_API EffectTarget {
    // The parts of the unit that its extenders give; null where it has none
    // (the health also while the unit is not alive).
    static EffectTarget Of(xEntity::eEntity* unit, xEntity::eEntity* source = nullptr);

    EffectorParams* params = nullptr;
    // The RPG module's counters.
    int32_t* kickedCount = nullptr;
    int32_t* stunCount = nullptr;
    int32_t* fearlessCount = nullptr;
    Health* health = nullptr;
    Mana* mana = nullptr;
    UnitDeath* unitDeath = nullptr;
    xEntity::eEntity* entity = nullptr;
    // Who caused the effects (the taunter); may be null.
    xEntity::eEntity* source = nullptr;
    AI::Behaviour* behaviour = nullptr;
    FogVisor* fogVisor = nullptr;
};

// Every effect of the set in place order. A "speed" or "visor" of a value
// within 1e-6 of 0 is skipped (its removal would divide by it).
GAME_API void ApplyEffects(const EffectSet& effects, const EffectTarget& target);
// Undoes every effect of the set in place order; the counters never go
// below 0.
GAME_API void RemoveEffects(const EffectSet& effects, const EffectTarget& target);
// The immunities among the effects strip the owner's set: "imunity2perks"
// the effects of its tag (all of them without one), "imunity2specials" the
// taunts, "imunity2knockback" the knockbacks, "imunity2tags" all of them
// when the set carries a "tagname" of its text.
GAME_API void ApplyImmunities(const EffectSet& effects, EffectSet& owner);

}  // namespace Game
