#pragma once
// A record of the unit actions database: what an action is, once for the
// whole game. The manager of a unit binds its actions to these records; the
// action logic reads the rest (cost, cool-down, range, target groups, the
// entries of one use and the three events).
//
//     if (record->ranged) distance = Game::AI::GetRangedDistance(unit, target);
//     if (record->animation == eTag()) ...   // runs at once, without work state
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_hit_info.h"
#include "loombase/tag.h"

namespace Game::UnitActions {

// One entity an event spawns: a prototype at a bone of the owner (the root
// when the bone is empty).
struct GAME_API ActionSpawn {
    eTag prototype;
    eTag bone;
};

// The entries of one event of an action.
struct GAME_API ActionEventEntries {
    std::vector<ActionSpawn> spawns;
    // The effect list of the use is applied to its target by this event.
    bool applyHits = false;
};

struct GAME_API ActionRecord {
    // Harm 0, help 1, buff 2.
    enum Alignment : int32_t { Harm = 0, Help = 1, Buff = 2 };
    // The events: 1 "onStart", 2 "onApply", 3 "onSpawnMissile".
    enum Event : int32_t { OnStart = 1, OnApply = 2, OnSpawnMissile = 3 };
    static constexpr int kEvents = 3;

    eTag name;
    // "ranged": the action strikes from afar.
    bool ranged = false;
    // "alignment".
    int32_t alignment = Harm;
    // "animation": the work state of the action; the empty tag for none.
    eTag animation;
    // "Units": the unit prototypes that may learn the action.
    std::vector<eTag> units;

    // Seconds before the action may start again.
    float coolDown = 0.0f;
    // Mana spent by one use.
    float manaCost = 0.0f;
    // The lowest level of an owner that may use it.
    int32_t minLevel = 0;
    // Pets the action may keep; 0 for an action that summons none.
    uint32_t maxPets = 0;
    // Farthest reach; 0 for any distance.
    float range = 0.0f;
    // Bits of the target groups (see UnitAction); 0 lets every target fit.
    uint32_t targets = 0;
    // The weight of one use.
    float weight = 1.0f;
    // The entries of one use, copied into its hit record.
    std::vector<ActionLogicEffect> effects;
    // Flight speed of the missiles it spawns.
    float missileSpeed = 13.0f;
    // Removing the action dismisses its pets.
    bool dismissPets = false;
    ActionEventEntries events[kEvents];

    const ActionEventEntries& EventOf(int event) const { return events[event - 1]; }
};

}  // namespace Game::UnitActions
