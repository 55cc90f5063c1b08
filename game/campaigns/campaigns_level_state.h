#pragma once
// The saved state of a campaign's levels, as the profile's campaign
// statistics keep it: one entry per level, completed levels first.
//
//     Campaigns::LevelStateList states;
//     campaign.GetLevelStates(states);       // into the profile ...
//     fresh.LoadState(states);               // ... and back
#include <cstdint>

#include "base/string.h"
#include "game/stdlib/stdlib_stack_array.h"

namespace Campaigns {

// The saved state of one level.
struct LevelStateInfo {
    string name;
    int32_t lastCompleteResult = -3;  // no completion
    bool hidden = false;
    bool operator==(const LevelStateInfo&) const = default;
};
using LevelStateList = Game::StackArray<LevelStateInfo, 28>;

} // namespace Campaigns
