// The game's console commands: the table in its order, the arguments'
// checks, the flow's events and the back request in and out of a session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event_value.h"
#include "game/engine_control/engine_control_back_request.h"
#include "game/engine_control/engine_control_game_commands.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/gamestates/gamestates_events.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "loombase/console_script.h"
#include "script/base.h"
#include "support/console_capture.h"
#include "support/setting_guard.h"
#include "tests/game/engine_control/command_events.h"

namespace {

using namespace GameStates;

// Each test starts with the commands registered and ends with the multiplayer state put back,
// since that state is shared by the whole program. Without the reset, a test that turns a session
// on would change how the back request behaves in the next one.
class GameCommandsTest : public testing::Test {
protected:
    GameCommandsTest() { Game::RegisterAll(); }
    ~GameCommandsTest() override
    {
        Game::Multiplayer::SetInitialized(false);
        Game::Multiplayer::ResetSession();
    }
    // The line goes through the console's own parser, so operands are written as in the console:
    // quotes make a string, a bare 1 is an integer.
    static void Run(const string& line) { xConsole::ExecString(line, nullptr); }
};

TEST_F(GameCommandsTest, TheCommandsAreRegisteredInTheTablesOrderWithTheTreasureActionInTheFactory)
{
    // Written out by hand, because the order itself is under test. A command added to the table
    // needs its name here at the same place.
    const std::vector<std::string> expected = {
        "quit", "vhNATDetect", "vhDumpSelRenderInfo", "vhMemoryStat", "vhAdvisorTest", "vhAdvisorTestEnd",
        "vhBeginCastSpell", "vhEndCastSpell", "vhForceUnlockUiCursor", "vhDumpUiCursorLocks", "vhShowTestVideo",
        "vhDumpStateManager", "vhDumpStateManagerXGML", "vhDumpGameState", "vhLoadLevel", "vhaiShowDebugInfo",
        "vhVersion", "vhevBack", "vhevMultiplayer", "vhevLanGame", "vhevOnlineGame", "vhevNewServer",
        "vhevSessionLobbyServer", "vhevStartMultiplayerGame", "vhevWaitUsers", "vhevOpenMainMenu",
        "vhevBackToMainMenu", "vhevDone", "vhSay", "vhRefreshSessions", "vhSelectKingdom",
        "vhClientReadyToStartGame", "vhStartMultiplayerGame", "vhPauseMultiplayerGame", "vhCampaign",
        "vhSelectCampaignMission", "vhSetKingdomTreasure", "vhSetKingdomGold", "vhSetPlayerGold",
        "vhGetKingdomTreasure", "vhReloadLocalization", "vhCompileLocalization", "vhExecuteGUIAction"};
    std::vector<std::string> names;
    for (const Utility::ConsoleCommand& command : Game::GameCommands()) {
        names.push_back(command.name);
        // The table alone is not enough: the script base must know the name too, and with the same
        // factory, or the console would make some other command.
        const xScript::eAtomFactory* found = xConsole::StaticBase().AtomFind(command.name);
        ASSERT_NE(found, nullptr) << command.name;
        EXPECT_EQ(*found, command.make) << command.name;
    }
    EXPECT_EQ(names, expected);
    // A fatal check, since the next line calls through this pointer.
    ASSERT_NE(Game::UserActionFactory::instance, nullptr);
    EXPECT_NE(Game::UserActionFactory::instance->Find("SetKingdomTreasureUserAction"), nullptr);
}

TEST_F(GameCommandsTest, AWrongArgumentIsWarnedWithItsPositionAndEndsTheCommand)
{
    // The expected text is the part of the line that names the command, the argument, and the type
    // found and required.
    struct Case {
        const char* line;
        const char* warning;
    };
    const Case cases[] = {
        // Two or more arguments: the position is named; the first failure
        // leaves the later ones unread.
        {"vhSetKingdomGold \"north\" \"lots\"", "vhSetKingdomGold: type of expr2 is wrong <string> (req <float>)"},
        {"vhLoadLevel 1 2", "vhLoadLevel: type of expr1 is wrong <int> (req <string>)"},
        // One argument: no position.
        {"vhSetPlayerGold \"lots\"", "vhSetPlayerGold: type of expr is wrong <string> (req <float>)"},
        {"vhPauseMultiplayerGame \"yes\"", "vhPauseMultiplayerGame: type of expr is wrong <string> (req <bool>)"},
    };
    // These are the two events that vhLoadLevel sends when its arguments are right. Both of its
    // arguments are wrong here, and neither event may go out.
    CommandEvents events({evGameModeReset, 7000195});
    for (const Case& c : cases) {
        xTest::eConsoleCapture capture;
        Run(c.line);
        const strings lines = capture.Lines();
        // Exactly one line: "vhLoadLevel 1 2" has two bad arguments, but the command ends at the
        // first.
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_NE(lines[0].find(c.warning), string::npos) << lines[0];
    }
    EXPECT_TRUE(events.order.empty());
    // The refused commands have put no user action in the queue either.
    EXPECT_EQ(Game::Multiplayer::QueuedUserActions(), 0u);
}

TEST_F(GameCommandsTest, TheFlowCommandsSendTheirEvents)
{
    struct Case {
        const char* line;
        uint32_t event;
    };
    // The names do not always agree with the events: vhevOpenMainMenu and vhevBackToMainMenu send
    // the same one.
    const Case cases[] = {
        {"quit", evQuit},
        {"vhevMultiplayer", evMultiplayer},
        {"vhevLanGame", evLanGame},
        {"vhevOnlineGame", evOnlineGame},
        {"vhevNewServer", evNewServer},
        {"vhevStartMultiplayerGame", evStartMultiplayerGame},
        {"vhevWaitUsers", evWaitUsers},
        {"vhevOpenMainMenu", evBackToMainMenu},
        {"vhevBackToMainMenu", evBackToMainMenu},
        {"vhevDone", evDone},
        {"vhCampaign", evCampaign},
        {"vhSelectCampaignMission", evSelectCampaignMission},
    };
    for (const Case& c : cases) {
        // A new listener for each line, so events from the previous command are not counted. It
        // listens for the expected event alone, and the comparison then demands that it came
        // exactly once.
        CommandEvents events({c.event});
        Run(c.line);
        EXPECT_EQ(events.order, std::vector<uint32_t>{c.event}) << c.line;
    }
}

TEST_F(GameCommandsTest, TheBackRequestOutsideASessionIsOneEvBack)
{
    // The request's own event is listened for as well, so a list with evBack alone proves that no
    // request was sent outside a session.
    CommandEvents events({evBack, Game::EngineControl::BackRequest::kEvent});
    Run("vhevBack \"#why\"");
    EXPECT_EQ(events.order, std::vector<uint32_t>{evBack});
    EXPECT_EQ(events.backTexts, std::vector<string>{"#why"});
}

TEST_F(GameCommandsTest, TheBackRequestInASessionFallsBackToOneEvBackUnlessAWindowTakesIt)
{
    // From here on the back command asks the windows first and sends evBack only if none of them
    // has dealt with the request.
    Game::Multiplayer::SetInitialized(true);
    {
        // The listener hears the request but does not mark it as handled, so evBack follows. The
        // block ends it before the window below is made.
        CommandEvents events({evBack, Game::EngineControl::BackRequest::kEvent});
        Run("vhevBack \"#why\"");
        EXPECT_EQ(events.order, (std::vector<uint32_t>{Game::EngineControl::BackRequest::kEvent, evBack}));
        // One text, though two events were heard: evBack carries the text of the command.
        EXPECT_EQ(events.backTexts, std::vector<string>{"#why"});
    }
    // A window that deals with the request: no evBack.
    struct Window : eEventable {
        Window() { SetHandler(Game::EngineControl::BackRequest::kEvent); }
        void HandleEvent(eEvent& event) override
        {
            const auto* request = static_cast<const Game::EngineControl::BackRequest*>(event.Data());
            text = request->text;
            // This is the answer to the sender. It is written through a pointer to const data, so
            // the field has to stay mutable in the request.
            request->handled = true;
        }
        string text;
    } window;
    // Listens for evBack alone; the request itself is seen by the window. The flag must be set
    // before the command returns, since that decides whether evBack is sent.
    CommandEvents events({evBack});
    Run("vhevBack \"#lost\"");
    EXPECT_EQ(window.text, "#lost");
    EXPECT_TRUE(events.order.empty());
}

TEST_F(GameCommandsTest, TheLobbysEventHelpersSendTheCallersData)
{
    CommandEvents events({evNewServer, evSessionLobbyServer});
    string text = "card";
    // The value holds the address of the text, so the text has to live until both events are sent.
    eEventValue<string> data(&text);
    Game::SendNewServerEvent(&data);
    Game::SendSessionLobbyServerEvent(&data);
    EXPECT_EQ(events.order, (std::vector<uint32_t>{evNewServer, evSessionLobbyServer}));
}

TEST_F(GameCommandsTest, AStateDumpThatCannotCreateItsFileIsWarnedAtLevelTwo)
{
    // The warning is given at level two, so the setting is held at 2 while the dumps run.
    const xTest::eSetting<int32_t> shown("dbg_warning_level", 2);
    // Outside the profile folder, or under a folder that is not there.
    for (const char* path : {"/no/such/folder/states.html", "../states.xgml", "no_such_folder/states.html"}) {
        xTest::eConsoleCapture capture;
        // The path's extension picks the command: "../states.xgml" goes to the XGML dump, the
        // other two to the plain one.
        const string command = string(path).ends_with(".xgml") ? "vhDumpStateManagerXGML" : "vhDumpStateManager";
        Run(command + " \"" + path + "\"");
        const strings lines = capture.Lines();
        // The failed dump says so once and writes nothing else to the console.
        ASSERT_EQ(lines.size(), 1u) << path;
        EXPECT_NE(lines[0].find(string("Can't create stream ") + path), string::npos) << lines[0];
    }
}

}  // namespace
