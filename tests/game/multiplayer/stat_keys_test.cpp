// The online service's key tables and the look-up of a player statistic's
// key name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/multiplayer/multiplayer_stat_keys.h"

namespace {

// Collects the names and checks on the way that ids run without a gap. The names gathered so far
// give the expected offset: with firstId 5 the third key must have id 7. A wrong id is reported
// but does not stop the loop, so the caller can still compare the whole list.
std::vector<std::string> Names(std::span<const Game::Multiplayer::StatKey> keys, int32_t firstId)
{
    std::vector<std::string> names;
    for (const Game::Multiplayer::StatKey& key : keys) {
        EXPECT_EQ(key.id, firstId + int32_t(names.size())) << key.name;
        names.push_back(key.name);
    }
    return names;
}

TEST(StatKeysTest, BothTablesHoldTheServicesNamesInIdOrder)
{
    // Eleven keys, so ids 1 to 11.
    EXPECT_EQ(Names(Game::Multiplayer::MatchReportKeys(), 1),
              (std::vector<std::string>{"KEY_ARENA_GAMETYPE_1V1", "KEY_KEY_DAYS_PLAYED", "KEY_KEY_MONEY_EARNED",
                                        "KEY_KEY_HEROES_KILLED", "KEY_KEY_HEROES_LOST", "KEY_KEY_BUILDINGS_KILLED",
                                        "KEY_KEY_BUILDINGS_LOST", "KEY_KEY_MONSTERS_KILLED", "KEY_ARENA_GAMETYPE_2V2",
                                        "KEY_ARENA_GAMETYPE_FREE_4_ALL", "ARENA_FFA_PLACE"}));
    // Sixteen keys from id 5, so the last one has id 20.
    EXPECT_EQ(Names(Game::Multiplayer::PlayerStatKeys(), 5),
              (std::vector<std::string>{"TOTAL_MATCHES_COUNTER", "DISCONNECTS_COUNTER", "COMPLETE_MATCHES_COUNTER",
                                        "DISCONNECT_RATE", "CAREER_WINS", "CAREER_LOSSES", "ARENA_ELO_RATING_1V1",
                                        "STAT_DAYS_PLAYED", "STAT_MONEY_EARNED", "STAT_HEROES_KILLED",
                                        "STAT_HEROES_LOST", "STAT_BUILDINGS_KILLED", "STAT_BUILDINGS_LOST",
                                        "STAT_MONSTERS_KILLED", "ARENA_ELO_RATING_2V2",
                                        "ARENA_ELO_RATING_FREE_4_ALL"}));
}

TEST(StatKeysTest, APlayerStatisticsNameIsTheTablesTextForFiveToTwentyAndEmptyElsewhere)
{
    // The same id names another key in the match report.
    EXPECT_STREQ(Game::Multiplayer::GetPlayerStatKeyName(5), "TOTAL_MATCHES_COUNTER");
    // A key's place in the table is its id less 5: id 20 is at index 15, the last, and id 12 at
    // index 7.
    EXPECT_STREQ(Game::Multiplayer::GetPlayerStatKeyName(20), "ARENA_ELO_RATING_FREE_4_ALL");
    // Not a copy: the table's own text.
    EXPECT_EQ(Game::Multiplayer::GetPlayerStatKeyName(12), Game::Multiplayer::PlayerStatKeys()[7].name);
    // Ids 1 to 4 belong to the match report and have no player statistic; 4 and 21 sit just
    // outside the range. The two extremes need a range check that does not overflow. An unknown id
    // must give an empty text and not null, which would fail this comparison.
    for (const int32_t id : {INT32_MIN, -1, 0, 1, 4, 21, INT32_MAX})
        EXPECT_STREQ(Game::Multiplayer::GetPlayerStatKeyName(id), "") << id;
}

}  // namespace
