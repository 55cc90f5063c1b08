// The player manager: players and their scene player ids, the current
// player and the engine's user, the stored block with its older forms and
// limits, and the players' console commands.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/inventions/inventions_invented_event.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/world/world_player_manager.h"
#include "loombase/console_script.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_players.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/spell_table.h"

namespace {

using Game::KingdomDescriptor;
using Game::PlayerManager;
using Reports = std::vector<std::string>;

KingdomDescriptor K(const char* name) { return KingdomDescriptor(eTag(name)); }

class PlayerManagerFixture : public ::testing::Test {
protected:
    std::string Stored() const
    {
        return xTest::Written([&](auto& w) { players.Store(w, nullptr); }, 4096);
    }
    // The manager's Load expects to stand inside its block, so the text is wrapped in braces and
    // the opening one is consumed first.
    void Load(const std::string& text)
    {
        xTest::eTextReader source("{" + text + "}");
        source.reader.GetToken(xIo::xSdl::lexBlockStart);
        players.Load(source.reader);
    }
    static void Run(const string& line) { xConsole::ExecString(line, nullptr); }

    ExtenderScene scene;
    // A reference to the scene's own manager, taken after the scene exists. It dangles once a test
    // deletes that extender.
    PlayerManager& players = *PlayerManager::Get();
    ReportRecorder reports;
};

TEST_F(PlayerManagerFixture, PlayersTakeSceneIdsUntilThePoolIsSpentAndADuplicateNameIsMadeAllTheSame)
{
    EventRecorder<PlayerManager::PlayerCreated> created(PlayerManager::kPlayerCreated);
    EXPECT_EQ(players.CreatePlayer("Ann", K("north")), 1u);
    EXPECT_EQ(players.CreatePlayer("Ann", K("south")), 2u);
    // A duplicate name is reported but does not stop the creation: the second Ann gets id 2, and a
    // search by name gives the first one.
    ASSERT_EQ(reports.lines, (Reports{"PlayerManagement/PlayerManager(204) : Player with name Ann already exist"}));
    EXPECT_EQ(players.FindPlayerByName("Ann"), 1u);
    EXPECT_EQ(players.FindPlayerByName("ann"), 0u);  // exact
    ASSERT_EQ(created.records.size(), 2u);
    EXPECT_EQ(created.records[1].player, players.GetPlayer(2));
    EXPECT_EQ(created.records[1].id, 2u);
    // Player ids count from 1 and scene ids from 0, so player 1 holds scene id 0 and player 2
    // holds 1.
    EXPECT_EQ(players.GetPlayer(1)->Id(), 0);
    EXPECT_EQ(players.GetPlayer(2)->Id(), 1);

    reports.lines.clear();
    // Players 3 to 18 use up the remaining scene ids quietly. The nineteenth is still created, but
    // with kNoId and a report, where 4294967295 is -1 read as an unsigned 32-bit number.
    for (int i = 3; i <= 18; ++i)
        players.CreatePlayer("P" + std::to_string(i), K("north"));
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(players.CreatePlayer("P19", K("north")), 19u);
    EXPECT_EQ(reports.lines, (Reports{"PlayerManagement/PlayerManager(231) : Invalid player ID: 4294967295"}));
    EXPECT_EQ(players.GetPlayer(19)->Id(), Game::Player::kNoId);
}

TEST_F(PlayerManagerFixture, TheUserPlayerFollowsOnlyAnExistingCurrentPlayer)
{
    xScene::ePlayers* engine = xScene::ePlayers::Get();
    ASSERT_NE(engine, nullptr);
    const xScene::ePlayerId before = engine->User();
    EXPECT_EQ(players.GetCurrentPlayer(), nullptr);
    EXPECT_FALSE(players.HasCurrentPlayer());
    players.SetCurrentPlayer(1);
    EXPECT_EQ(engine->User(), before);  // no player to hand over
    EXPECT_EQ(reports.lines, (Reports{"Game/PlayerManagement/PlayerManager.h(84) : Player with id 1 not exist"}));

    players.CreatePlayer("Ann", K("north"));
    players.CreatePlayer("Bob", K("south"));
    players.SetCurrentPlayer(2);
    EXPECT_TRUE(players.HasCurrentPlayer());
    // The engine's user is the scene id of the player, not the player id: choosing player 2 hands
    // over whatever its Id gives.
    EXPECT_EQ(engine->User(), xScene::ePlayerId(players.GetPlayer(2)->Id()));
    EXPECT_EQ(Game::CurrentPlayerFatherland(), K("south"));
}

TEST_F(PlayerManagerFixture, StoreLoadStoreGivesTheSameText)
{
    players.CreatePlayer("Ann", K("north"));
    players.CreatePlayer("Bob", K("south"));
    // The second player is made current, so a load that simply fell back to the first one would be
    // noticed.
    players.SetCurrentPlayer(2);
    const std::string first = Stored();
    EXPECT_NE(first.find("currentplayer 2"), std::string::npos) << first;

    // The players are destroyed before loading, so what is found afterwards can come from the text
    // alone.
    players.Destroy();
    Load(first);
    ASSERT_EQ(players.Count(), 2u);
    EXPECT_EQ(players.GetCurrentPlayer()->name, "Bob");
    EXPECT_EQ(players.GetPlayer(1)->FatherLand(), K("north"));
    EXPECT_EQ(Stored(), first);
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(PlayerManagerFixture, NumberedPlayersLeaveGapsAndBadNumbersAreSkipped)
{
    // Player 3 comes without 1 and 2, so the count is 3 and the two gaps read as null. The numbers
    // 0 and 19 are out of range and reported, while the unknown "other" and "playerid" entries
    // pass without a word.
    Load("{players {player 3 {name \"Cid\"}} {player 0 {name \"Zero\"}} {player 19 {name \"Far\"}} {other 1}}"
         "{playerid {x 1}} {currentplayer 3}");
    ASSERT_EQ(players.Count(), 3u);
    EXPECT_EQ(players.GetPlayer(1), nullptr);
    EXPECT_EQ(players.GetPlayer(2), nullptr);
    ASSERT_NE(players.GetPlayer(3), nullptr);
    EXPECT_EQ(players.GetPlayer(3)->name, "Cid");
    EXPECT_EQ(players.GetCurrentPlayer(), players.GetPlayer(3));
    EXPECT_EQ(reports.lines, (Reports{"PlayerManagement/PlayerManager(0) : Invalid player number 0 skipped",
                                      "PlayerManagement/PlayerManager(0) : Invalid player number 19 skipped"}));
    // The gaps are left out of the stored list.
    EXPECT_EQ(Stored().find("Zero"), std::string::npos);
}

TEST_F(PlayerManagerFixture, TheStoredCurrentPlayer)
{
    struct Case {
        const char* text;
        bool multiplayer;
        uint32_t current;
        Reports reports;
    };
    // One player is loaded each time. The stored id 5 is reported but kept as the current id, so
    // CurrentId gives 5 while HasCurrentPlayer is false. In multiplayer the stored 1 is ignored
    // and the id stays 0.
    const Case cases[] = {
        {"{currentplayer 0}", false, 0, {}},
        {"{currentplayer 1}", false, 1, {}},
        {"{currentplayer 5}", false, 5,
         {"PlayerManagement/PlayerManager(123) : Can't load current player. Player with id 5 not exist"}},
        {"{currentplayer 1}", true, 0, {}},  // the kingdoms choose the client's player
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears the player and the current id left by the case before, which would otherwise mix
        // with the loaded ones.
        players.Destroy();
        reports.lines.clear();
        Game::Multiplayer::SetInitialized(c.multiplayer);
        Load(std::string("{players {playerdata {name \"Ann\"}}}") + c.text);
        // The flag is global, so it is put back right after the load and does not reach the checks
        // or later tests.
        Game::Multiplayer::SetInitialized(false);
        EXPECT_EQ(players.CurrentId(), c.current);
        EXPECT_EQ(reports.lines, c.reports);
        EXPECT_EQ(players.HasCurrentPlayer(), c.current == 1);
    }
}

// The stamp moves on with every change of the players or of the current one
// and with nothing that only reads them.
TEST_F(PlayerManagerFixture, TheChangeStampMovesOnWithEachChangeOfThePlayersOrTheCurrentOne)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    // The cases run in order on one manager and build on each other: the player made by the first
    // is the one the second chooses. Moving a row can change what the following ones find.
    const Case cases[] = {
        {"a player created", [&] { players.CreatePlayer("Ann", K("north")); }, true},
        {"the current player set", [&] { players.SetCurrentPlayer(1); }, true},
        {"a missing current player", [&] { players.SetCurrentPlayer(7); }, false},
        {"look-ups", [&] { players.GetCurrentPlayer(); players.FindPlayerByName("Ann"); }, false},
        {"a store", [&] { Stored(); }, false},
        {"a quant", [&] { players.Quant(); }, false},
        {"listed players loaded", [&] { Load("{players {playerdata {name \"Bob\"}}}"); }, true},
        {"a numbered player loaded", [&] { Load("{players {player 1 {name \"Cid\"}}}"); }, true},
        {"a bad number", [&] { Load("{players {player 0 {name \"Zero\"}}}"); }, false},
        {"the current player loaded", [&] { Load("{currentplayer 2}"); }, true},
        {"the players destroyed", [&] { players.Destroy(); }, true},
        // Last: the fixture's manager goes.
        {"the manager removed", [] { xScene::CurrentExtenders()->E_Delete(PlayerManager::static_info.id); }, true},
        {"a manager made", [] { PlayerManager::Get(); }, true},
    };
    EXPECT_NE(PlayerManager::ChangeStamp(), 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stamp belongs to the class and not to a manager, so it can be read between the last
        // two cases, when the manager has been removed.
        const uint64_t before = PlayerManager::ChangeStamp();
        c.change();
        // The test asks just whether the stamp differs, so it holds for any size of step.
        EXPECT_EQ(PlayerManager::ChangeStamp() != before, c.moves);
    }
    reports.lines.clear();
}

TEST_F(PlayerManagerFixture, TheConsoleCreatesSetsAndNamesTheCurrentPlayer)
{
    // The commands have to be registered before a line can be run by its name.
    Game::RegisterAll();
    Game::Kingdoms::Get()->AddKingdom(K("north"));
    xTest::eConsoleCapture capture;
    Run("q4GetCurrentPlayer");
    Run("q4CreatePlayer \"Ann\" \"North\"");
    // The unknown kingdom is told on the console, yet Bob is created all the same, which is why he
    // can be made current in the next line.
    Run("q4CreatePlayer \"Bob\" \"nowhere\"");
    Run("q4SetCurrentPlayer \"Bob\"");
    Run("q4GetCurrentPlayer");
    // Creating and choosing a player print nothing when they succeed, so five commands leave three
    // lines.
    EXPECT_EQ(capture.Lines(), (strings{"Current player is NULL\n", "Kingdom nowhere not exist\n",
                                        "Current player : Bob\n"}));
    EXPECT_EQ(players.GetPlayer(1)->FatherLand(), K("north"));
    // A fatherland that names no kingdom: no current kingdom.
    EXPECT_EQ(Game::GetCurrentKingdom(), nullptr);
    Run("q4SetCurrentPlayer \"Ann\"");
    EXPECT_EQ(Game::GetCurrentKingdom(), Game::Kingdoms::Get()->FindByName("north"));
    Run("q4SetCurrentPlayer \"Cid\"");
    // An unknown name is looked up as id 0, and that is the id the report shows. Ann stays the
    // current player.
    EXPECT_EQ(reports.lines, (Reports{"Game/PlayerManagement/PlayerManager.h(84) : Player with id 0 not exist"}));
    EXPECT_EQ(players.GetCurrentPlayer()->name, "Ann");
}

// Counts the sends of one event id while it lives.
struct EventCount : eEventable {
    explicit EventCount(uint32_t id) { SetHandler(id); }
    void HandleEvent(eEvent&) override { ++sent; }
    int sent = 0;
};

TEST_F(PlayerManagerFixture, TheCurrentKingdomsInventionsAndLossesReachItsPlayersSpellBook)
{
    // Three spells: "spark" needs no invention, while "fire" and "blaze" both wait for the same
    // one, written once as "Fire" and once as "fire". A new book therefore starts with one spell.
    const SpellTable spells(SpellNode("spark", "", "") + SpellNode("fire", "icon=\"f\"", "<s_invention>Fire</s_invention>") +
                            SpellNode("blaze", "icon=\"b\"", "<s_invention>fire</s_invention>"));
    players.SetCurrentPlayer(players.CreatePlayer("Ann", K("north")));
    reports.lines.clear();
    Game::Magic::SpellBook& book = players.GetCurrentPlayer()->spellBook;
    EventCount changed(PlayerManager::kSpellBookChanged);
    // The event carries a pointer to the news, which itself points to the researcher; both are
    // locals and must outlive Send, so all of it stays in one call.
    const auto invent = [](const char* name, const char* kingdom) {
        KingdomDescriptor researcher = K(kingdom);
        const Game::InventionInvented news(name, nullptr, &researcher);
        eEvent(Game::InventionInvented::kId, &news).Send();
    };

    // An invention of another kingdom and one without a name leave the book at its single spell
    // and send no change.
    invent("Fire", "south");
    invent("", "north");
    EXPECT_EQ(book.spells.size(), 1u);
    EXPECT_EQ(changed.sent, 0);
    // The name matches whatever its case, so both waiting spells enter at once: 1 + 2 = 3, with
    // one change event for the pair.
    invent("FIRE", "north");
    ASSERT_EQ(book.spells.size(), 3u);
    EXPECT_EQ(book.spells[1], eTag("fire"));
    EXPECT_EQ(changed.sent, 1);
    // Inventing the same thing again adds nothing, so no second event goes out.
    invent("fire", "north");
    EXPECT_EQ(changed.sent, 1);

    // A building of the kingdom goes: what is no longer invented goes too.
    xEntity::eEntity* south = scene.Entity({"entitynationality", "building"});
    Homeland(south, "south");
    const Game::BuildingEvent southern(south, Game::Extender<Game::Building>(south));
    // The loss of a building that belongs to the south does not touch the book of a player from
    // the north.
    eEvent(Game::EVENT_BUILDING_DESTROYED, &southern).Send();
    EXPECT_EQ(book.spells.size(), 3u);
    xEntity::eEntity* north = scene.Entity({"entitynationality", "building"});
    Homeland(north, "north");
    const Game::BuildingEvent northern(north, Game::Extender<Game::Building>(north));
    eEvent(Game::EVENT_BUILDING_DESTROYED, &northern).Send();
    // The book falls back from 3 spells to "spark" alone, and losing two spells together sends one
    // event, the second in all.
    ASSERT_EQ(book.spells.size(), 1u);
    EXPECT_EQ(book.spells[0], eTag("spark"));
    EXPECT_EQ(changed.sent, 2);

    // Without a current player nothing is heard.
    players.Destroy();
    players.Init();
    invent("fire", "north");
    EXPECT_EQ(changed.sent, 2);
    // The streamed front() is evaluated only when the check fails, and then the list has a first
    // line; on success it is empty and is not touched.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

}  // namespace
