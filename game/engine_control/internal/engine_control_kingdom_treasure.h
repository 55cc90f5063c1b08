#pragma once
// A kingdom's treasure kind named by the console: the kingdom by its name,
// the kind by its name, each failure warned ("Kingdom not found" first,
// and then nothing more; "Unknown treasure").
#include "base/string.h"

namespace Game {
class Kingdom;
}

namespace Game::EngineControl {

struct KingdomTreasure {
    Kingdom* kingdom = nullptr;   // null when either name fails
    int kind = 0;
};

KingdomTreasure FindKingdomTreasure(const string& kingdom, const string& treasure);

}  // namespace Game::EngineControl
