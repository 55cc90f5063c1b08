#pragma once
// A record of the unit actions database: what an action is, by name. This
// first slice holds the fields the AI reads: whether the action shoots and
// whom it serves.
//
//     if (record->ranged) distance = Game::AI::GetRangedDistance(unit, target);
#include <cstdint>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::UnitActions {

struct GAME_API ActionRecord {
    // Harm 0, help 1, buff 2.
    enum Alignment : int32_t { Harm = 0, Help = 1, Buff = 2 };

    eTag name;
    // "ranged": the action strikes from afar.
    bool ranged = false;
    // "alignment".
    int32_t alignment = Harm;
};

}  // namespace Game::UnitActions
