// The console's commands of the player and of the interface: the advisor's
// message, the console's spell cast, the cursor locks, the test video, the
// GUI action, the localization and the state machine's name, the level
// load and the lobby's card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event_value.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/engine_control/engine_control_console_cast.h"
#include "game/engine_control/engine_control_game_commands.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/gamestates/gamestates_level_names.h"
#include "game/gui/gui_localizer.h"
#include "game/gui/gui_minimap.h"
#include "game/gui/gui_mouse_locks.h"
#include "game/gui/gui_std_messages_queue.h"
#include "game/gui/gui_video.h"
#include "game/guikit/guikit_actions_manager.h"
#include "game/magic/magic_spell_caster.h"
#include "game/magic/magic_spell_cast_context.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "game/world/world_player_manager.h"
#include "loombase/console_script.h"
#include "support/console_capture.h"
#include "support/recording_desktop.h"
#include "tests/game/engine_control/command_events.h"
#include "tests/game/support/extender_scene.h"

namespace {

// Runs the text as a console line, parser included, so a quoted word arrives as a string and a
// bare number as a number.
void Line(const string& line) { xConsole::ExecString(line, nullptr); }

class CommandsTest : public testing::Test {
protected:
    // The lines below are looked up by command name, so registration has to come before the first
    // of them.
    CommandsTest() { Game::RegisterAll(); }
};

// A caster that counts the casts it began and released.
struct CountingCaster : Game::Magic::SpellCaster {
    const Game::KingdomDescriptor& GetKingdomDescriptor() const override { return kingdom; }
    Vec3 GetCursorPoint() const override { return Vec3(0, 0, 0); }
    // The count goes up even when no cast results. The name "none" plays the unknown spell and
    // gives null; another name gives a new context, which the caller holds until it comes back
    // through ReleaseCast.
    Game::Magic::SpellCastContext* BeginCast(const string& spell) override
    {
        ++begun;
        return spell == "none" ? nullptr : new Game::Magic::SpellCastContext(kingdom, 0, Vec3(0, 0, 0));
    }
    void ReleaseCast(Game::Magic::SpellCastContext*& holder, bool cancelled) override
    {
        ++released;
        // The counting only wraps the release. The base class still does the work, and it gets the
        // holder by reference so that it can change the caller's pointer.
        SpellCaster::ReleaseCast(holder, cancelled);
    }
    Game::KingdomDescriptor kingdom;
    int begun = 0;
    int released = 0;
};

TEST_F(CommandsTest, TheConsoleCastIsReleasedBeforeEachBeginAndWithItsCastersScene)
{
    // Declared outside the block so that it outlives the scene: the scene's end releases the cast
    // through this caster.
    CountingCaster caster;
    {
        ExtenderScene scene;
        EXPECT_TRUE(Game::EngineControl::BeginConsoleCast(caster, "fireball"));
        EXPECT_TRUE(Game::EngineControl::BeginConsoleCast(caster, "frost"));
        // There is one console cast at a time. Beginning "frost" has released "fireball", so one
        // release is counted while the second cast is still held.
        EXPECT_EQ(caster.released, 1);
        ASSERT_NE(Game::EngineControl::ConsoleCast(), nullptr);
        EXPECT_EQ(Game::EngineControl::ConsoleCastSpell(), eTag("frost"));
    }
    // The scene went: the cast went first, through its caster.
    EXPECT_EQ(caster.released, 2);
    EXPECT_EQ(Game::EngineControl::ConsoleCast(), nullptr);
    // An unknown spell holds nothing.
    EXPECT_FALSE(Game::EngineControl::BeginConsoleCast(caster, "none"));
    EXPECT_EQ(Game::EngineControl::ConsoleCast(), nullptr);
    // Three begins in all: the failed one reached the caster as well.
    EXPECT_EQ(caster.begun, 3);
}

TEST_F(CommandsTest, TheSpellAndAdvisorCommandsNeedACurrentPlayer)
{
    ExtenderScene scene;
    // The event that vhAdvisorTestEnd sends once there is a current player.
    CommandEvents events({7200051});
    {
        // Three commands but two lines, so one of them gives up without a word. The advisor's
        // event is not sent in any case.
        xTest::eConsoleCapture capture;
        Line("vhBeginCastSpell \"fireball\"");
        Line("vhEndCastSpell");
        Line("vhAdvisorTestEnd");
        EXPECT_EQ(capture.Lines(), (strings{"current player kingdom does not exist!\n",
                                            "current player kingdom does not exist!\n"}));
        EXPECT_TRUE(events.order.empty());
    }
    Game::PlayerManager* players = Game::PlayerManager::Get();
    players->CreatePlayer("Ann", Game::KingdomDescriptor(eTag("north")));
    // Number 1 is the player just made. From here the commands find a current kingdom and get past
    // the check that stopped them above.
    players->SetCurrentPlayer(1);
    xTest::eConsoleCapture capture;
    // The spell table holds no spells here.
    Line("vhBeginCastSpell \"fireball\"");
    // The complaint is now about the spell and no longer about the player, which shows the order
    // of the two checks.
    EXPECT_EQ(capture.Lines(), strings{"unknown spell \"fireball\"\n"});
    EXPECT_EQ(Game::EngineControl::ConsoleCast(), nullptr);
    Line("vhAdvisorTestEnd");
    EXPECT_EQ(events.order, std::vector<uint32_t>{7200051});
}

TEST_F(CommandsTest, TheAdvisorTestQueuesItsMessage)
{
    Game::Ui::StdMessagesQueue& messages = Game::Ui::StdMessagesQueue::Instance();
    // The queue is one shared instance. It is emptied first so that the count of one is this
    // message alone, and again at the end so that later tests do not find it.
    messages.ClearAll();
    Line("vhAdvisorTest \"taxes are due\"");
    EXPECT_EQ(messages.Count(), 1u);
    messages.ClearAll();
}

TEST_F(CommandsTest, TheCursorLocksAreDumpedAndCleared)
{
    Game::Ui::MouseLocks& locks = Game::Ui::MouseLocks::Instance();
    locks.Lock("SpellCastControl", 3);
    locks.Lock("CameraPan", 2);
    xTest::eConsoleCapture capture;
    Line("vhDumpUiCursorLocks");
    // The dump is a single console write with line breaks inside, hence a list of one string. The
    // names stand in the order in which they were locked, and the numbers 3 and 2 do not appear.
    EXPECT_EQ(capture.Lines(), strings{"ui cursor locks = {\nSpellCastControl\nCameraPan\n}\n"});
    // Removes both locks whatever number they were taken with, and so also leaves the shared
    // instance empty for the next test.
    Line("vhForceUnlockUiCursor");
    EXPECT_TRUE(locks.Locks().empty());
    EXPECT_TRUE(locks.Snapshot().empty());
}

TEST_F(CommandsTest, TheTestVideoIsAResourceNameAndNeedsADesktop)
{
    // The list of started videos is shared, so it is emptied before the test and after it.
    Game::Ui::Video::ForgetStartedVideos();
    {
        xTest::eConsoleCapture capture;
        Line("vhShowTestVideo \"\"");
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_NE(capture.Lines()[0].find("video can not be played - desktop is NULL!"), string::npos);
        // The refused video must not be entered in the list, or it would show up in the comparison
        // at the end.
        EXPECT_TRUE(Game::Ui::Video::StartedVideos().empty());
    }
    // Made only after the block above, which needs the desktop to be absent.
    xTest::eRecordingDesktop desktop;
    Line("vhShowTestVideo \"\"");
    // Four backslashes here are two in the console line and one in the script's string. The name
    // Video\Intro is then turned into a resource name, in lower case and with a slash:
    // video/intro.
    Line("vhShowTestVideo \"Video\\\\Intro\"");
    EXPECT_EQ(Game::Ui::Video::StartedVideos(), (std::vector<string>{"/video/test", "video/intro"}));
    Game::Ui::Video::ForgetStartedVideos();
}

TEST_F(CommandsTest, AGUIActionRunsOnlyWithItsFlagSet)
{
    // The manager takes the action over, so the test keeps no pointer to it. The runs are counted
    // in a variable of the test, reached by reference.
    struct Counted : GUI::Action {
        Counted(bool enabled, const string& name, int& runs) : Action(enabled, name), runs(runs) {}
        void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* owner, GUI::BaseComponent* source,
                           int argument) override
        {
            // Counts the run only if the console passed no components and a zero argument, so a
            // count of one also confirms how the action was called.
            if (root == nullptr && owner == nullptr && source == nullptr && argument == 0)
                ++runs;
        }
        int& runs;
    };
    int on = 0;
    int off = 0;
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(std::make_unique<Counted>(true, "ConsoleTestOn", on));
    actions.RegisterAction(std::make_unique<Counted>(false, "ConsoleTestOff", off));
    Line("vhExecuteGUIAction \"ConsoleTestOn\"");
    Line("vhExecuteGUIAction \"ConsoleTestOff\"");
    // An unknown name does no harm: the line passes and neither count changes.
    Line("vhExecuteGUIAction \"NoSuchAction\"");
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 0);
    // Both actions refer to local counters and have to leave the shared manager before those go
    // out of scope.
    actions.UnregisterAction("ConsoleTestOn");
    actions.UnregisterAction("ConsoleTestOff");
}

TEST_F(CommandsTest, TheToolsWriteTheirLines)
{
    // Without the game's localizer the reload has nothing to load.
    struct NoLocalizer {
        // Takes the localizer away as the object is made and remembers it. The destructor puts it
        // back, also when the test ends early.
        Localization::LocalizerText* previous = Game::SetLocalizer(nullptr);
        ~NoLocalizer() { Game::SetLocalizer(previous); }
    } noLocalizer;
    struct Case {
        const char* line;
        strings lines;
    };
    // An empty list means that the command writes nothing to the console. In the last case the
    // line ends after the equals sign because the active state's name is empty here.
    const Case cases[] = {
        {"vhVersion", {}},
        {"vhNATDetect", {}},
        {"vhMemoryStat", {}},
        {"vhReloadLocalization", {"Localization reloaded.\n"}},
        {"vhDumpGameState", {"manager->GetActiveStateName()=\n"}},
    };
    for (const Case& c : cases) {
        xTest::eConsoleCapture capture;
        Line(c.line);
        EXPECT_EQ(capture.Lines(), c.lines) << c.line;
    }
    Line("vhaiShowDebugInfo 1");
    EXPECT_TRUE(Game::AiShowDebugInfo());
    // Tests both directions and leaves the switch off for the tests that follow.
    Line("vhaiShowDebugInfo 0");
    EXPECT_FALSE(Game::AiShowDebugInfo());
}

TEST_F(CommandsTest, TheLevelLoadMakesTheMinimapThenResetsTheGameModeAndAsksForTheLevel)
{
    struct Names : eEventable {
        // The event that asks for the level; its data is the pair of map and mission names.
        Names() { SetHandler(7000195); }
        void HandleEvent(eEvent& event) override
        {
            names = *static_cast<const eEventValue<GameStates::LevelNames>*>(event.Data())->value;
            // Read inside the handler, because the order matters: the minimap has to be in use by
            // the time the level is asked for. A check after the command could not tell whether it
            // came too late.
            minimap = Game::Minimap::InUse();
        }
        GameStates::LevelNames names;
        bool minimap = false;
    } heard;
    CommandEvents events({GameStates::evGameModeReset, 7000195});
    Line("vhLoadLevel \"Map1\" \"Mis\"");
    EXPECT_EQ(events.order, (std::vector<uint32_t>{GameStates::evGameModeReset, 7000195}));
    EXPECT_EQ(heard.names.map, "Map1");
    EXPECT_EQ(heard.names.mission, "Mis");
    EXPECT_TRUE(heard.minimap);
}

TEST_F(CommandsTest, TheLobbysCardHasTheArgumentsRuleZeroAndANewId)
{
    struct Cards : eEventable {
        Cards() { SetHandler(GameStates::evSessionLobbyServer); }
        void HandleEvent(eEvent& event) override
        {
            // The card is copied while the event is being handled, so the checks below do not
            // depend on the sender's data still being there.
            cards.push_back(*static_cast<const eEventValue<Game::Multiplayer::GameSessionCard>*>(event.Data())->value);
        }
        std::vector<Game::Multiplayer::GameSessionCard> cards;
    } heard;
    // The same line twice, so that a difference between the two cards can come only from the
    // command itself.
    Line("vhevSessionLobbyServer \"map1:mis\" \"host\" \"\" 4");
    Line("vhevSessionLobbyServer \"map1:mis\" \"host\" \"\" 4");
    ASSERT_EQ(heard.cards.size(), 2u);
    const Game::Multiplayer::GameSessionCard& card = heard.cards[0];
    // The operands keep their order: the strings fill the texts and the number becomes the value.
    EXPECT_EQ(card.texts[0], "map1:mis");
    EXPECT_EQ(card.texts[1], "host");
    EXPECT_EQ(card.texts[2], "");
    EXPECT_EQ(card.value, 4);
    EXPECT_EQ(card.competitionRule, 0);
    EXPECT_FALSE(card.guid.empty());
    // Equal arguments still give two ids, so two sessions of the same map and host can be told
    // apart.
    EXPECT_NE(card.guid, heard.cards[1].guid);
}

TEST_F(CommandsTest, TheSessionCommandsGoToTheMultiplayerLayer)
{
    // The chosen kingdom and the recorded calls are shared state, so they are cleared before the
    // commands run and again at the end.
    Game::Multiplayer::ResetSession();
    Line("vhRefreshSessions");
    Line("vhSelectKingdom \"north\"");
    EXPECT_EQ(Game::Multiplayer::ClientKingdom(), "north");
    // Shows that something reached the layer's record of calls, not which call it was.
    EXPECT_FALSE(Game::Multiplayer::Calls().empty());
    Game::Multiplayer::ResetSession();
}

}  // namespace
