#pragma once
// The application of hit records: one applier per logic effect kind,
// entered into the table once by the application before any action runs.
//   1 Damage       the record's damage through ApplyHitToTarget
//   2 Summon       a unit of the effect's name guarding the attacker, at most 3 in one application
//   3 Theft        the attacker takes the money the target carries
//   4 Taunt        the target attacks the attacker
//   5 Knockback    the target is thrown; the rest of the record applies when it lands
//   6 AddPerk      the perk of the effect's name given to the target's RPG module
//   7 RemovePerk   taken from it
//   8 AddPerkSelf  given to the attacker's
//   9 HealSelf     the attacker heals by the effect's share of the blow before defence
//
//     Game::UnitActions::ActionLogicEffectsApplier::Init();   // later calls do nothing
//     Game::SummonList summons;
//     if (ActionLogicEffectsApplier::ApplyHits(hits, summons)) ...   // then adopt the summons
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"

namespace Game::UnitActions {

class GAME_API ActionLogicEffectsApplier {
public:
    // Fills the table; only the first call does anything.
    static void Init();
    // Whether Init has run.
    static bool Initialized();

    // False for a missing or dead target. A unit inside a building gets
    // "Unit <name> in building" on the console and nothing. When the first
    // Knockback effect throws the target, true at once: the knockback owns
    // the record now. Otherwise every other effect in order through its
    // kind's applier (kinds outside 1 to 9 do nothing); true when any of
    // them took effect.
    static bool ApplyHit(const HitInfo& hit, SummonList& summons);
    // ApplyHit on every record in order into the one list; true when any
    // took effect.
    static bool ApplyHits(const HitRecords& hits, SummonList& summons);
};

}  // namespace Game::UnitActions
