#pragma once
// The lines of a commodity's information window: each prerequisite a buyer
// must meet, with the number or name shown and whether it is met.
//
//     Game::Trading::CommodityRequirements lines;
//     Game::Trading::CommodityRequirement line;
//     line.type = Game::Trading::CommodityRequirement::kCost;
//     lines.TryPushBack(line);   // at most 16 lines
#include <cstdint>

#include "base/string.h"
#include "game/stdlib/stdlib_stack_array.h"

namespace Game::Trading {

struct CommodityRequirement {
    // What the line asks for.
    enum Type : int32_t {
        kGold = 0,        // gold held
        kCost = 1,        // the cost in money
        kBuilding = 2,    // a building standing
        kInvention = 3,   // an invention researched
        kHeroes = 4,      // heroes living in the kingdom's buildings
        kQuest = 5,       // a quest's state
        kGuildLimit = 6,  // a count limit (the guild's, a unit upgrade's)
    };

    Type type = kGold;
    // The sum or count asked.
    float value = 0.0f;
    // The name shown (a quest's title, an invention's name).
    string text;
    bool satisfied = false;
};

// A commodity's lines; a seventeenth is reported and dropped.
using CommodityRequirements = StackArray<CommodityRequirement, 16>;

// The description every commodity gives the seller's goods dump.
constexpr const char* kCommodityDescription = "null commodity description";
inline const char* CommodityDescription() { return kCommodityDescription; }

}  // namespace Game::Trading
