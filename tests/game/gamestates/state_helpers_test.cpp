// What the game states share: the names of tree items, the console's level
// load request, and the simulated current player.
#include <gtest/gtest.h>

#include <string>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "base/event_value.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gamestates/gamestates_current_player.h"
#include "game/gamestates/gamestates_level_names.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/world/world_player_manager.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_location.h"
#include "state_tree_probes.h"
#include "support/scene_map_fixture.h"

namespace Outer::Inner {

// Declared two namespaces deep so the first test can show that GetStateClassName drops the whole
// qualifier and yields only "GameStateLevel".
struct GameStateLevel : StateProbes::Probe {
    using Probe::Probe;
};

}  // namespace Outer::Inner

namespace {

constexpr uint32_t kLoadLevel = 7000195;

TEST(StateNamesTest, AnItemIsNamedByItsPathAndItsBareClassName)
{
    // Each item is given its parent's full name and appends its own class name, so the three must
    // be built from the root down: "." gives ".\Root", that gives ".\Root\Session", and so on.
    StateProbes::Root root(".");
    StateProbes::Session session(GameStates::GetStateFullName(root));
    Outer::Inner::GameStateLevel level(GameStates::GetStateFullName(session));
    EXPECT_EQ(GameStates::GetStateClassName(root), "Root");
    EXPECT_EQ(GameStates::GetStateClassName(level), "GameStateLevel");
    EXPECT_EQ(GameStates::GetStateFullName(root), ".\\Root");
    EXPECT_EQ(GameStates::GetStateFullName(level), ".\\Root\\Session\\GameStateLevel");
    string active;
    EXPECT_EQ(level.GetActiveStateName(active), ".\\Root\\Session\\GameStateLevel");
}

class ConsoleLoadTest : public xTest::eMapFixture {
protected:
    ConsoleLoadTest() { Mount(); }
};

TEST_F(ConsoleLoadTest, TheRequestLoadsTheMapAndMissionItNames)
{
    GameStates::LevelNames names{"Map1", "Mis"};
    eEventValue<GameStates::LevelNames> payload(&names);
    GameStates::OnConsoleLoadLevel(eEvent(kLoadLevel, &payload));
    // Stops the test here if no scene was made, since the next line asks for the origin of the
    // current scene.
    ASSERT_NE(xScene::eScene::the, nullptr);
    // The origin comes out in lower case: "Map1" and "Mis" were asked for, "map1:mis" is reported.
    EXPECT_EQ(ToString(xScene::Origin()), "map1:mis");
}

TEST_F(ConsoleLoadTest, ARequestWithoutNamesFailsItsAssertionAndLoadsNothing)
{
    // The headless box answers Cancel: the assertion goes on.
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    eEventValue<GameStates::LevelNames> empty(nullptr);
    // Two ways to lack names: an event with no data at all, and data whose pointer to the names is
    // null. The casts give both entries one type, which the braced list needs.
    for (const eEventData* data : {static_cast<const eEventData*>(nullptr), static_cast<const eEventData*>(&empty)}) {
        // A fresh capture per pass, so the assertion logged for the first case cannot satisfy the
        // check for the second.
        LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
        GameStates::OnConsoleLoadLevel(eEvent(kLoadLevel, data));
        std::string logged;
        for (const std::string& line : errors.Lines())
            logged += line;
        EXPECT_NE(logged.find("Assert failed, data, "), std::string::npos) << logged;
        EXPECT_EQ(xScene::eScene::the, nullptr);
    }
}

TEST_F(ConsoleLoadTest, ALevelThatCannotBeReadIsReportedAndTheGameGoesOn)
{
    struct Row {
        GameStates::LevelNames names;
        const char* report;
    };
    // The first map does not exist in the mounted folders and fails as a missing file; the second
    // climbs out with ".." and fails on its location instead. Both reports begin with the names as
    // they were given, before lower-casing.
    const Row rows[] = {
        {{"NoSuchMap", "Mis"}, "NoSuchMap:Mis: File not found - /map/nosuchmap/map"},
        {{"../../etc", "Mis"}, "../../etc:Mis: ../../etc:mis: location outside the map and save folders"},
    };
    for (const Row& row : rows) {
        ReportRecorder reports;
        GameStates::LevelNames names = row.names;
        eEventValue<GameStates::LevelNames> payload(&names);
        GameStates::OnConsoleLoadLevel(eEvent(kLoadLevel, &payload));
        ASSERT_EQ(reports.lines.size(), 1u);
        // rfind with position 0 can match only at the start, so this compares a prefix and leaves
        // the rest of the report free.
        EXPECT_EQ(reports.lines[0].rfind(std::string("Source\\GameStateHelpers(1) : ") + row.report, 0), 0u)
            << reports.lines[0];
        EXPECT_EQ(xScene::eScene::the, nullptr);
    }
}

// North plays no human; east and west are both flagged "humanplayer".
class CurrentPlayerTest : public testing::Test {
protected:
    CurrentPlayerTest()
    {
        // The order of registration matters: east is added before west, and that makes it the
        // first human kingdom.
        for (const Game::KingdomDescriptor* kingdom : {&north, &east, &west})
            Game::Kingdoms::Get()->AddKingdom(*kingdom);
    }

    Game::PlayerManager& Players() const { return *Game::PlayerManager::Get(); }

    // Declared first so that it exists when the constructor body asks for the kingdoms; without a
    // scene there is no player manager either.
    ExtenderScene scene;
    const Game::KingdomDescriptor north{eTag("north")};
    const Game::KingdomDescriptor east{eTag("east"), Game::KingdomDescriptor::kHumanPlayer};
    const Game::KingdomDescriptor west{eTag("west"), Game::KingdomDescriptor::kHumanPlayer};
};

TEST_F(CurrentPlayerTest, TheFirstHumanKingdomGetsTheSimulatedPlayer)
{
    // North is registered first but lacks the flag, so it is passed over. The player's name is
    // "simulated_player_" followed by the kingdom's tag.
    EXPECT_TRUE(SetCurrentPlayerForGame());
    ASSERT_EQ(Players().Count(), 1u);
    const Game::Player* player = Players().GetCurrentPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name, "simulated_player_east");
    EXPECT_EQ(player->FatherLand(), east);
    EXPECT_EQ(Players().CurrentId(), 1u);
}

TEST_F(CurrentPlayerTest, TheNamedKingdomGetsTheSimulatedPlayer)
{
    // A kingdom asked for by name needs no human flag.
    EXPECT_TRUE(SetCurrentPlayer("north"));
    ASSERT_NE(Players().GetCurrentPlayer(), nullptr);
    EXPECT_EQ(Players().GetCurrentPlayer()->name, "simulated_player_north");
    EXPECT_EQ(Players().GetCurrentPlayer()->FatherLand(), north);
}

TEST_F(CurrentPlayerTest, ACurrentPlayerIsKeptWhateverTheName)
{
    Players().CreatePlayer("Ann", west);
    // The first player created has id 1.
    Players().SetCurrentPlayer(1);
    EXPECT_TRUE(SetCurrentPlayer("north"));
    // An existing current player is enough for success, even with a name that fails when there is
    // no player, as the next test shows.
    EXPECT_TRUE(SetCurrentPlayer("nowhere"));
    EXPECT_TRUE(SetCurrentPlayerForGame());
    EXPECT_EQ(Players().Count(), 1u);
    EXPECT_EQ(Players().GetCurrentPlayer()->name, "Ann");
}

TEST_F(CurrentPlayerTest, AnUnknownKingdomOrNoHumanKingdomMakesNoPlayer)
{
    EXPECT_FALSE(SetCurrentPlayer("nowhere"));
    // With both flagged kingdoms removed only north is left, so the search for a human kingdom
    // finds nothing.
    Game::Kingdoms::Get()->RemoveKingdom(east);
    Game::Kingdoms::Get()->RemoveKingdom(west);
    EXPECT_FALSE(SetCurrentPlayerForGame());
    EXPECT_EQ(Players().Count(), 0u);
    EXPECT_EQ(Players().GetCurrentPlayer(), nullptr);
}

TEST(CurrentPlayerWithoutSceneTest, WithoutASceneThereIsNoPlayerToMake)
{
    ASSERT_EQ(Game::PlayerManager::Get(), nullptr);
    EXPECT_FALSE(SetCurrentPlayer("north"));
    EXPECT_FALSE(SetCurrentPlayerForGame());
}

}  // namespace
