// The match's statistic: records for human kingdoms only, what each counts
// in game mode, the stored form and the console listing.
#include <gtest/gtest.h>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/sceneextenders/sceneextenders_game_statistic.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_units_observer.h"
#include "support/console_capture.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::GameStatistic;
using Game::KingdomDescriptor;

// Sets up three kingdoms and feeds the statistic by sending the observers' events and by changing
// treasuries and days, then reads its records. North and wild are human and get a record each;
// south is the computer's and gets none. North and south are enemies, while wild has no relation
// set and so stands at peace with both. Game mode is switched on before anything is counted, since
// nothing counts without it.
class GameStatisticTest : public ::testing::Test {
protected:
    GameStatisticTest()
    {
        scene.scene.GameMode(true);
        kingdoms.AddKingdom(north);
        kingdoms.AddKingdom(south);  // a computer's kingdom
        kingdoms.AddKingdom(wild);
        Game::Diplomacy::Get()->SetRelation(north, south, Game::Diplomacy::enemy);
        MakeCurrentPlayer(north);
    }
    // An entity of the kingdom of the class (hero, monster or none).
    xEntity::eEntity* Of(const KingdomDescriptor& kingdom, const eTag& kind = eTag())
    {
        xEntity::eEntity* entity = scene.Entity({"test_unit", "test_nationality", "test_entity_classes"});
        auto* nation = Game::Extender<Game::EntityNationality>(entity);
        nation->SetKingdom(kingdom);
        nation->SetFatherLand(kingdom);
        // With the default empty tag the entity keeps no class, which gives the unit that is
        // neither hero nor monster.
        if (!kind.empty())
            Game::Extender<Game::EntityClasses>(entity)->Add(kind);
        return entity;
    }
    static void Killed(xEntity::eEntity* unit)
    {
        const Game::eEntityNumber data(unit, 1);
        // Just the event is sent; the entity itself stays in the scene.
        eEvent(Game::UnitsObserver::kUnitDeleted, &data).Send();
    }
    static void Destroyed(xEntity::eEntity* building)
    {
        const Game::BuildingEvent data(building, nullptr);
        eEvent(Game::UnitsObserver::kBuildingDestroyed, &data).Send();
    }
    // Looks the record up on each call, so it also finds one that a load has put in place of the
    // old. The north must have a record, as the result of Find is dereferenced unchecked.
    static const Game::KingdomStatistic& North() { return *GameStatistic::Get()->Find(eTag("north")); }

    // Must stay ahead of kingdoms, which binds to the singleton while the members are being built.
    ExtenderScene scene;
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    KingdomDescriptor north{eTag("north"), KingdomDescriptor::kHumanPlayer};
    KingdomDescriptor south{eTag("south")};
    KingdomDescriptor wild{eTag("wild"), KingdomDescriptor::kHumanPlayer};
};

TEST_F(GameStatisticTest, OnlyHumanKingdomsGetOneRecordEachUntilTheyAreRemoved)
{
    GameStatistic& statistic = *GameStatistic::Get();
    EXPECT_NE(statistic.Find(eTag("north")), nullptr);
    EXPECT_EQ(statistic.Find(eTag("south")), nullptr);
    // Read from a scene once more: still one record.
    const Game::KingdomEvent again(north);
    eEvent(Game::Kingdoms::kLoaded, &again).Send();
    EXPECT_EQ(statistic.Records().size(), 2u);
    // The count of days starts at 1, and the second load event neither raises nor resets it.
    EXPECT_EQ(North().days_count, 1);

    kingdoms.RemoveKingdom(wild);
    EXPECT_EQ(statistic.Find(eTag("wild")), nullptr);
    EXPECT_EQ(statistic.Records().size(), 1u);
}

TEST_F(GameStatisticTest, KillsCountByTheKillersRelationAndANeutralHeroCountsNothing)
{
    const eTag hero = Game::EntityClasses::Tags().hero;
    const eTag monster = Game::EntityClasses::Tags().monster;
    Killed(Of(south, hero));
    Killed(Of(north, hero));
    Killed(Of(wild, hero));  // at peace with north
    Killed(Of(south, monster));
    Killed(Of(wild, monster));
    Killed(Of(south));  // neither hero nor monster
    Destroyed(Of(north));
    Destroyed(Of(south));
    Destroyed(Of(south));
    Destroyed(Of(wild));
    const Game::KingdomStatistic& record = North();
    EXPECT_EQ(record.enemy_heroes, 1);
    EXPECT_EQ(record.player_heroes, 1);
    // Two monsters died but one counts: the south's, an enemy. The wild's is at peace with the
    // north, as its hero was.
    EXPECT_EQ(record.monsters, 1);
    EXPECT_EQ(record.player_buildings, 1);
    EXPECT_EQ(record.enemy_buildings, 2);
    // The wild's record sees the same deaths its own way.
    const Game::KingdomStatistic& other = *GameStatistic::Get()->Find(eTag("wild"));
    // The wild's own hero; the north's and the south's are no enemies of the wild and count
    // nowhere in its record.
    EXPECT_EQ(other.player_heroes, 1);
    // Counts do not go below zero, so a sum of 0 shows each of the three to be 0.
    EXPECT_EQ(other.enemy_heroes + other.monsters + other.enemy_buildings, 0);
}

TEST_F(GameStatisticTest, DaysAndEarnedMoneyCountOnlyInGameMode)
{
    Game::Kingdom& treasury = *kingdoms.FindKingdom(north);
    treasury.Add(0, 50.0f);
    treasury.Add(1, 30.0f);         // wood
    treasury.Set(0, 20.0f);         // spent
    // Another kingdom's income, which must not show in the north's record.
    kingdoms.FindKingdom(wild)->Add(0, 70.0f);
    Game::DaysCounter::Get()->BeginDay();
    // Of all these changes the first alone counts: the wood is another resource, and setting the
    // gold down from 50 to 20 takes nothing off what was earned.
    EXPECT_FLOAT_EQ(North().money_count, 50.0f);
    EXPECT_EQ(North().days_count, 2);

    // The same kinds of events again with game mode off; had they counted, money would be 100,
    // days 3 and enemy heroes 1.
    scene.scene.GameMode(false);
    treasury.Add(0, 50.0f);
    Game::DaysCounter::Get()->BeginDay();
    Killed(Of(south, Game::EntityClasses::Tags().hero));
    EXPECT_FLOAT_EQ(North().money_count, 50.0f);
    EXPECT_EQ(North().days_count, 2);
    EXPECT_EQ(North().enemy_heroes, 0);
}

TEST_F(GameStatisticTest, RecordsStoreInOrderAndLoadBackInAnyOrder)
{
    GameStatistic& statistic = *GameStatistic::Get();
    Game::KingdomStatistic& record = statistic.Record(eTag("north"));
    record.money_count = 12.5f;
    record.monsters = 3;
    const std::string stored = xTest::Written([&](auto& w) { statistic.Store(w, nullptr); });
    // The first "stat_record" begins at index 1, so a search from 20 finds the second one. The cut
    // falls just before it, which is why the expected text ends with the second record's opening
    // brace.
    EXPECT_EQ(stored.substr(0, stored.find("stat_record", 20)),
              "{stat_record {kingdom {kingdomdescriptor \"north\"}\r\n\t\t{humanplayer}\r\n\t}\r\n"
              "\t{days_count 1}\r\n\t{money_count 12.5}\r\n\t{player_heroes 0}\r\n\t{enemy_heroes 0}\r\n"
              "\t{player_buildings 0}\r\n\t{enemy_buildings 0}\r\n\t{monsters 3}\r\n}\r\n{");

    // Loaded over the records that the kingdoms made: one per kingdom.
    xTest::eTextReader source(
        "{days_count 9} {monsters 4} {stat_record {monsters 2}} "
        "{stat_record {monsters 7} {days_count 0} {kingdom {kingdomdescriptor \"north\"}} {unknown 1}}");
    // Each top-level block goes to LoadIt by itself, the loose days_count and monsters among them;
    // these belong to no record and must change nothing.
    for (auto it = source.reader.begin(); it != source.reader.end(); ++it)
        statistic.LoadIt(it);
    // The block without a kingdom made no record, and the wild's is still there.
    ASSERT_EQ(statistic.Records().size(), 2u);
    // 7 was read before the kingdom was known and still reached the north. It replaces the 3 set
    // above and is not added to it.
    EXPECT_EQ(North().monsters, 7);
    // The block says 0 but the record holds 1, so a count of days below the first is not taken
    // over.
    EXPECT_EQ(North().days_count, 1);
    // The block has no money, so the earlier 12.5 is gone: the record is replaced whole, not
    // merged.
    EXPECT_FLOAT_EQ(North().money_count, 0.0f);
    // The loaded record counts as the one it replaced did.
    Killed(Of(south, Game::EntityClasses::Tags().monster));
    EXPECT_EQ(North().monsters, 8);
}

TEST_F(GameStatisticTest, ThePrintListsEveryRecord)
{
    Game::KingdomStatistic& record = GameStatistic::Get()->Record(eTag("north"));
    // One value other than 0, so that a count printed under the wrong heading would show.
    record.enemy_heroes = 2;
    // Leaves a single record, so the whole output can be compared to the letter, spelling and
    // spacing included.
    kingdoms.RemoveKingdom(wild);
    xTest::eConsoleCapture console;
    GameStatistic::Get()->Print();
    EXPECT_EQ(console.Text(), "Kingom {name = north, player_kingdom = 1} \nDays count == 1\nMoney Count == 0\n"
                              "Killed heroes == 0\nKilled enemy heroes2\nDestroyed buildings 0\n"
                              "Destroyed enemy buildings0\nKilled monsters0\n");
}

}  // namespace
