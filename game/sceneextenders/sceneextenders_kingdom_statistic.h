#pragma once
// One kingdom's record of a match: the days played, the money earned and
// the heroes, monsters and buildings killed and lost. While the scene runs
// in game mode it counts from the events it hears for its whole life
// (7000190, 7000184, 7000358, 7000325); a copy hears them too.
//
//     Game::KingdomStatistic record(north);   // day 1, nothing counted
//     record.Store(writer);                   // the keys of "stat_record"
#include <cstdint>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"

namespace Game {

class GAME_API KingdomStatistic : public eEventable, public Utility::ISDLSerialized {
public:
    // An empty kingdom, as loading starts a record.
    KingdomStatistic();
    explicit KingdomStatistic(const KingdomDescriptor& kingdom);
    KingdomStatistic(const KingdomStatistic& other);
    KingdomStatistic& operator=(const KingdomStatistic& other);
    ~KingdomStatistic() override;

    // In game mode: a new day, money earned, a hero, monster or building
    // killed as the record's kingdom sees it.
    void HandleEvent(eEvent& event) override;
    // "kingdom" (the descriptor's keys inside), "days_count", "money_count",
    // "player_heroes", "enemy_heroes", "player_buildings",
    // "enemy_buildings", "monsters", in this order.
    void Store(xIo::xSdl::eWriter& writer) const override;
    // Those keys in any order, others passed over; a days count of 0 reads
    // as 1.
    void Load(xIo::xSdl::eReader& reader) override;

    KingdomDescriptor kingdom;
    int32_t days_count = 1;
    float money_count = 0;
    int32_t player_heroes = 0;     // own heroes killed
    int32_t enemy_heroes = 0;      // enemy heroes killed
    int32_t monsters = 0;          // enemy monsters killed
    int32_t player_buildings = 0;  // own buildings destroyed
    int32_t enemy_buildings = 0;   // enemy buildings destroyed

private:
    void Listen();
    void OnMoney(const eEventData* data);
    void OnUnitKilled(const eEventData* data);
    void OnBuildingDestroyed(const eEventData* data);
};

}  // namespace Game
