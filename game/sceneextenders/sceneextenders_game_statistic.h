#pragma once
// The match's statistic per kingdom (scene extender "game_statistic"): the
// days played, the money earned, and the heroes, monsters and buildings
// killed and lost, one record per kingdom found by its tag.
//
//     if (const auto* north = Game::GameStatistic::Get()->Find(eTag("north"))) north->days_count;
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/scene/scene_extender.h"

namespace Game {

struct KingdomStatistic {
    eTag kingdom;
    int32_t days_count = 0;
    float money_count = 0;
    int32_t player_heroes = 0;     // own heroes killed
    int32_t enemy_heroes = 0;      // enemy heroes killed
    int32_t monsters = 0;          // monsters killed
    int32_t player_buildings = 0;  // own buildings destroyed
    int32_t enemy_buildings = 0;   // enemy buildings destroyed
};

class GAME_API GameStatistic : public xScene::eExtender {
public:
    // The kingdom's record, or null.
    const KingdomStatistic* Find(const eTag& kingdom) const;
    // The kingdom's record, added when missing.
    KingdomStatistic& Record(const eTag& kingdom);

    SCENE_EXTENDER_KIND(GameStatistic);

private:
    std::vector<KingdomStatistic> records_;
};

}  // namespace Game
