#pragma once
// What perk effects do to a unit: each active slot of an instance is
// carried out by its kind on a context made for one application (the
// cash and counters of the unit's RPG module, its health, mana, death,
// behaviour and fog visor), and undone by its removal. Immunities of a
// perk on the unit strip the slots of a new instance before it is applied.
//
//     Game::PerkEffectContext context = Game::MakePerkEffectContext(orc, rpg->cash, rpg->magicBlockers,
//                                                                   rpg->aiLocks, rpg->fearlessCount, taunter);
//     Game::ApplyPerkEffects(instance, context);    // taunted: the orc attacks the taunter
//     Game::RemovePerkEffects(instance, context);   // and is released
#include <cstdint>

#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class EffectorParams;
class FogVisor;
class Health;
class Mana;
class PerkInstance;
class UnitDeath;
namespace AI {
class Behaviour;
}

struct GAME_API PerkEffectContext {
    EffectorParams& cash;
    int32_t& magicBlockers;
    int32_t& aiLocks;
    int32_t& fearlessCount;
    // The parts of the unit its extenders give; null where it has none
    // (the health also while the unit is not alive).
    Health* health;
    Mana* mana;
    UnitDeath* unitDeath;
    xEntity::eEntity* entity;
    // Whom a "taunted" effect turns the unit on; may be null.
    xEntity::eEntity* taunter;
    AI::Behaviour* behaviour;
    FogVisor* fogVisor;
};

// The context of the entity (null: the cash and counts alone).
GAME_API PerkEffectContext MakePerkEffectContext(xEntity::eEntity* entity, EffectorParams& cash,
                                                 int32_t& magicBlockers, int32_t& aiLocks, int32_t& fearlessCount,
                                                 xEntity::eEntity* taunter);

// Every active slot in slot order. A "speed" or "visor" of a value within
// 1e-6 of 0 is skipped (its removal would divide by it).
GAME_API void ApplyPerkEffects(const PerkInstance& instance, const PerkEffectContext& context);
// Undoes every active slot of the reversible kinds in slot order; the
// counts never go below 0.
GAME_API void RemovePerkEffects(const PerkInstance& instance, const PerkEffectContext& context);
// The existing instance's immunities strip the new one: "imunity2perks"
// the slots of its kind (every slot without one), "imunity2specials" the
// taunts, "imunity2knockback" the knockbacks, "imunity2tags" every slot
// when the new one carries a "tagname" of its text.
GAME_API void ApplyImmunities(PerkInstance& fresh, const PerkInstance& existing);

}  // namespace Game
