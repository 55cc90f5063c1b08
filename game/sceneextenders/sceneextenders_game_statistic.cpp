// The match's statistic per kingdom.
#include "game/sceneextenders/sceneextenders_game_statistic.h"

#include <algorithm>

namespace Game {

const KingdomStatistic* GameStatistic::Find(const eTag& kingdom) const
{
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [&](const KingdomStatistic& record) { return record.kingdom == kingdom; });
    return found == records_.end() ? nullptr : &*found;
}

KingdomStatistic& GameStatistic::Record(const eTag& kingdom)
{
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [&](const KingdomStatistic& record) { return record.kingdom == kingdom; });
    if (found != records_.end())
        return *found;
    KingdomStatistic& added = records_.emplace_back();
    added.kingdom = kingdom;
    return added;
}

}  // namespace Game
