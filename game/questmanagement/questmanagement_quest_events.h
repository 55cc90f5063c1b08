#pragma once
// What the quests tell the game: 7000469 when a quest launches, 7000471
// when it finishes, each with a record.
//
//     // a receiver of 7000471:
//     const auto& finished = *static_cast<const eEventValue<Game::QuestFinished>*>(event.Data())->value;
//     if (finished.failed) ...
#include <cstdint>

#include "base/string.h"

namespace Game {

class Kingdom;

constexpr uint32_t kEventQuestLaunched = 7000469;
constexpr uint32_t kEventQuestFinished = 7000471;

struct QuestLaunched {
    // The text of the quest's "Name".
    string name;
    // Null when no kingdom has the quest's "Kingdom" name.
    Kingdom* kingdom = nullptr;
};

struct QuestFinished {
    string name;
    // 0 done, 1 failed.
    int32_t failed = 0;
    Kingdom* kingdom = nullptr;
};

}  // namespace Game
