// The end of a match: the aftermath's window and music, the verdict
// dialogs' actions, the after-match action and its manager's report, and
// the competition rule a session's players can keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "base/event_value.h"
#include "game/gamestates/gamestates_after_match_action.h"
#include "game/gamestates/gamestates_after_match_manager.h"
#include "game/gamestates/gamestates_aftermath.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_level_names.h"
#include "game/gamestates/gamestates_registry.h"
#include "game/gui/gui_aftermath_window.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_multiplayer_fraction.h"
#include "game/guikit/guikit_actions_manager.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "game/sceneextenders/sceneextenders_game_statistic.h"
#include "game/sound/sound_vh_music.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "io/buffer_stream.h"
#include "tests/game/support/next_quant.h"

namespace {

using Strings = std::vector<std::string>;
namespace Mp = Game::Multiplayer;

// The results of evAftermath, in order.
class AftermathProbe : public eEventable {
public:
    // Handlers are set on construction and removed on destruction, so a probe records just the
    // events sent while it lives. A test must make it before the action it watches.
    AftermathProbe() { SetHandler(GameStates::evAftermath); }
    ~AftermathProbe() override { RemoveHandlers(); }
    void HandleEvent(eEvent& event) override
    {
        // The cast is unchecked: the sender must attach a uint32_t value. The number is copied out
        // here because the event holds a pointer to the sender's variable.
        results.push_back(*static_cast<const eEventValue<uint32_t>*>(event.Data())->value);
    }
    std::vector<uint32_t> results;
};

// Rebuilds the recorded calls as std::string, so both sides of a comparison have one type.
Strings Calls(const std::vector<string>& calls) { return Strings(calls.begin(), calls.end()); }

class AftermathTest : public testing::Test {
protected:
    // Its own windows and actions: the program's come with the start-up.
    AftermathTest()
    {
        GameStates::RegisterWinLevelDlgCloseAction();
        GameStates::RegisterLoseLevelDlgCloseAction();
        // The music object belongs to the application and outlives a test, so calls left by an
        // earlier test would otherwise show up in the exact lists compared below.
        music.ForgetCalls();
    }
    ~AftermathTest() override
    {
        // A test may end with the state still active, as the one about the credits does. It is
        // left here, while the window members still exist, since members are destroyed after this
        // body.
        if (aftermath.IsActive())
            aftermath.Deactivate();
        GUI::Application::Instance().CloseAllWindows();
    }
    // Activates the state directly, without sending the event. The data points at the parameter,
    // so it is valid just until Enter returns. Result 0 is a win and 1 a loss.
    void Enter(uint32_t id, uint32_t result = 0)
    {
        eEventValue<uint32_t> data(&result);
        eEvent event(id, &data);
        aftermath.Activate(event);
    }
    static void Frame()
    {
        float seconds = 0.02f;
        eEventValue<float> data(&seconds);
        eEvent(GameStates::kEventGameFrame, &data).Send();
    }

    Game::Sound::VhMusic& music = *Game::Application::Instance().GetMusic();
    Game::Ui::MainGameWindow game;
    Game::Ui::IngameMenuWindow ingameMenu;
    Game::Ui::AftermathWindow window;
    GameStates::GameStateAftermath aftermath{"."};
};

TEST_F(AftermathTest, ShownOnceOnItsFirstFrameWithTheJingleThenTheMenuMusicAndQuietenedWhenLeft)
{
    // Both results go through the same state object, so the second pass also shows that it can be
    // entered again after Deactivate.
    for (uint32_t result : {0u, 1u}) {
        music.ForgetCalls();
        Enter(GameStates::evAftermath, result);
        // Activation alone leaves the state pending; the window is looked for after the frames.
        EXPECT_TRUE(aftermath.Pending());
        eEvent frame(GameStates::kEventGameFrame);
        EXPECT_FALSE(aftermath.ReceiveEvent(frame));
        // The second frame must add nothing: the list below holds one jingle and one music group
        // for two frames.
        EXPECT_FALSE(aftermath.ReceiveEvent(frame));
        const auto* window = GUI::LogicWindowRegistrator<Game::Ui::AftermathWindow>::Get();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->IsOpened());
        EXPECT_EQ(window->Result(), result);
        aftermath.Deactivate();
        // The whole list is compared, so order and repeats count. The closing "StopMusic 1" comes
        // from Deactivate; the test after the credits compares before leaving and does not have
        // it.
        const Strings expected = {"StopMusic 28",
                                  result == 0 ? "PlayMainTrack /music/won_music" : "PlayMainTrack /music/loose_music",
                                  "PlayMusicGroup /music/main_menu_music", "StopMusic 1"};
        EXPECT_EQ(Calls(music.Calls()), expected);
    }
}

TEST_F(AftermathTest, AfterTheCreditsItPlaysTheLastResultsJingleAndTheAfterCreditsVideos)
{
    // This first visit is there to leave a loss behind as the last result.
    Enter(GameStates::evAftermath, 1);
    aftermath.Deactivate();
    music.ForgetCalls();
    // Enter attaches 0 here, a win, yet the loss jingle is expected below: on this event the
    // result comes from the earlier visit and not from the event's data.
    Enter(GameStates::evBackToMainMenu);
    EXPECT_TRUE(aftermath.AfterCredits());
    eEvent frame(GameStates::kEventGameFrame);
    EXPECT_FALSE(aftermath.ReceiveEvent(frame));
    EXPECT_EQ(Calls(music.Calls()), (Strings{"StopMusic 28", "PlayMainTrack /music/loose_music",
                                             "PlayMusicGroup /music/main_menu_music"}));
    EXPECT_TRUE(GUI::LogicWindow::Find("AFTERMATH")->IsOpened());
}

TEST_F(AftermathTest, AloneTheVerdictDialogsLeadStraightToTheAftermath)
{
    AftermathProbe probe;
    for (const char* name : {"WinLevelDlgCloseAction", "LoseLevelDlgCloseAction"}) {
        GUI::Action* action = GUI::ActionsManager::Instance().GetAction(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->GetName(), name);
        EXPECT_TRUE(action->IsEnabled());
        // The actions run with null arguments, so they must work without a window or a sender.
        action->ActionExecute(nullptr, nullptr, nullptr, 0);
    }
    // The loop runs the win action first, then the lose action, hence 0 before 1, with one event
    // from each.
    EXPECT_EQ(probe.results, (std::vector<uint32_t>{0, 1}));
}

TEST(AfterMatchActionTest, ItsFieldsGoThroughTheStructuredFormInOrderAndItsNameIsRegisteredOnce)
{
    xIo::eMemoryStream stream(256, 256);
    {
        // The writer's scope ends before the buffer is read, so whatever it writes on destruction
        // is in the text too.
        xIo::xSdl::eWriter writer(&stream);
        // The client id is 4294967280, above the signed 32-bit maximum of 2147483647, so a form
        // that limits the field to signed numbers would fail the comparison below.
        Game::AfterMatchUserAction(0xFFFFFFF0u, 1).Store(writer);
    }
    const std::string text(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
    xIo::eBufferStream input(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    Game::AfterMatchUserAction read;
    xIo::xSdl::eReader reader(&input);
    read.Load(reader);
    EXPECT_EQ(read.clientId, 0xFFFFFFF0u);
    EXPECT_EQ(read.result, 1);

    GameStates::RegisterGameStates();
    ASSERT_NE(Game::UserActionFactory::instance, nullptr);
    std::unique_ptr<Game::UserAction> made(Game::UserActionFactory::instance->Create("AfterMatchUserAction"));
    EXPECT_STREQ(made->GetClassName(), "AfterMatchUserAction");
    ReportRecorder reports;
    // The name is already in the factory by now. The recorder is made just before this second
    // registration, so the one report counted is the one about the duplicate.
    Game::UserActionRegistrator<Game::AfterMatchUserAction> again("AfterMatchUserAction");
    EXPECT_EQ(reports.lines.size(), 1u);
}

// A match of three clients in a scene with the after-match manager.
class AfterMatchTest : public testing::Test {
protected:
    AfterMatchTest()
    {
        // Session, initialised flag and player table are shared by the whole process: they are set
        // afresh here and put back in the destructor. The local client is 2, so probe.results
        // shows the verdict of client 2.
        Mp::ResetSession();
        Mp::SetInitialized(true);
        Mp::SetMySessionClientID(2);
        Game::Ui::MultiplayerFractionWindow::KingdomPlayers() = {
            {eTag("north"), 1, "Ann"}, {eTag("east"), 2, "Bob"}, {eTag("west"), 3, "Cid"}};
        Game::KingdomStatistic& north = Game::GameStatistic::Get()->Record(eTag("north"));
        north.days_count = 12;
        north.money_count = 1500.75f;
        north.monsters = 3;
    }
    ~AfterMatchTest() override
    {
        Mp::ResetSession();
        Mp::SetInitialized(false);
        Game::Ui::MultiplayerFractionWindow::KingdomPlayers().clear();
    }
    static void Verdict(uint32_t client, int32_t result)
    {
        Game::AfterMatchUserAction action(client, result);
        // The verdict travels as a user action through a quant instead of being handed to the
        // manager, so the action's own execution is tested as well.
        ApplyThroughQuant(action);
    }
    static Strings KeysOf(const std::string& call)
    {
        Strings found;
        for (const string& each : Mp::Calls())
            if (each.rfind(call, 0) == 0)
                found.push_back(each);
        return found;
    }
    Game::AfterMatchMultiplayerManager& Manager() { return *Game::AfterMatchMultiplayerManager::Get(); }

    ExtenderScene scene;
    AftermathProbe probe;
};

TEST_F(AfterMatchTest, AFreeForAllOfThreeGivesThePlacesAndTheLocalResultOnceComplete)
{
    // Each pair is a client and its team.
    Mp::SetSessionClients({{1, 1}, {2, 2}, {3, 3}});
    Mp::GetCurrentSessionCard().competitionRule = 3;
    Verdict(1, 0);
    Verdict(3, 1);
    // Two of three verdicts are in, so neither a report nor the aftermath event may have gone out
    // yet.
    EXPECT_TRUE(Mp::Calls().empty());
    EXPECT_TRUE(probe.results.empty());
    Verdict(2, 0);
    // The lists follow the order in which the verdicts came: clients 1, 3, 2. The winners 1 and 2
    // share the first place as "1t2", and the loser 3, in the middle, gets "2".
    EXPECT_EQ(KeysOf("OnlineReportKey 11"),
              (Strings{"OnlineReportKey 11 1t2", "OnlineReportKey 11 2", "OnlineReportKey 11 1t2"}));
    EXPECT_EQ(KeysOf("OnlineCreateReport"), Strings{"OnlineCreateReport 3 0"});
    EXPECT_EQ(KeysOf("SetClientsTeam"), (Strings{"SetClientsTeam 1 0", "SetClientsTeam 3 0", "SetClientsTeam 2 0"}));
    // North's statistic: days, money truncated, monsters; zeros left out.
    EXPECT_EQ(KeysOf("OnlineReportKey 2 "), Strings{"OnlineReportKey 2 12"});
    EXPECT_EQ(KeysOf("OnlineReportKey 3 "), Strings{"OnlineReportKey 3 1500"});
    EXPECT_EQ(KeysOf("OnlineReportKey 8 "), Strings{"OnlineReportKey 8 3"});
    EXPECT_TRUE(KeysOf("OnlineReportKey 5 ").empty());
    EXPECT_TRUE(KeysOf("OnlineReportNewTeam").empty());
    // Submitting must come last, after the keys have been written.
    EXPECT_EQ(Mp::Calls().back(), "OnlineSubmitReport");
    EXPECT_EQ(probe.results, std::vector<uint32_t>{0});
}

TEST_F(AfterMatchTest, ARatedTwoTeamMatchNamesItsWinnerFromTheFirstVerdict)
{
    Mp::SetSessionClients({{1, 1}, {2, 2}});
    Mp::GetCurrentSessionCard().competitionRule = 1;
    // Client 2 reports its loss first, which already makes team 1 the winner. The teams are still
    // listed with 1 before 2.
    Verdict(2, 1);
    Verdict(1, 0);
    EXPECT_EQ(KeysOf("OnlineReportNewTeam"), (Strings{"OnlineReportNewTeam 1 win", "OnlineReportNewTeam 2 loss"}));
    EXPECT_EQ(KeysOf("OnlineReportKey 1 "), (Strings{"OnlineReportKey 1 1", "OnlineReportKey 1 1"}));
    EXPECT_EQ(KeysOf("OnlineCreateReport"), Strings{"OnlineCreateReport 2 2"});
    EXPECT_EQ(probe.results, std::vector<uint32_t>{1});
}

TEST_F(AfterMatchTest, AClientThatLeavesCompletesTheSetAndTheMatchIsReportedOnce)
{
    // ResetSession left the competition rule at 0, so this match is unrated.
    Mp::SetSessionClients({{1, 0}, {2, 0}, {3, 0}});
    Verdict(1, 1);
    Verdict(2, 0);
    Verdict(3, 0);
    EXPECT_EQ(KeysOf("LeaveSession"), Strings{"LeaveSession"});
    // Client 3 leaves: its verdict goes, the check runs again, nothing is
    // reported a second time.
    Mp::SetSessionClients({{1, 0}, {2, 0}});
    // The session's list is shortened before the event goes out, so the check it starts finds two
    // clients and two verdicts.
    uint32_t left = 3;
    eEventValue<uint32_t> data(&left);
    eEvent(Game::AfterMatchMultiplayerManager::EVENT_CLIENT_LEFT, &data).Send();
    EXPECT_EQ(Manager().Results().size(), 2u);
    // A repeated verdict meets a set that is already complete; it must cause neither a second
    // LeaveSession nor a second aftermath event.
    Verdict(2, 0);
    EXPECT_EQ(KeysOf("LeaveSession"), Strings{"LeaveSession"});
    EXPECT_EQ(probe.results, std::vector<uint32_t>{0});
}

TEST_F(AfterMatchTest, ALossOfAKnownPlayerIsToldInTheChat)
{
    struct ChatProbe : eEventable {
        ChatProbe() { SetHandler(7100033); }
        ~ChatProbe() override { RemoveHandlers(); }
        void HandleEvent(eEvent& event) override
        {
            const auto* line = static_cast<const eEventValue<GameStates::LevelNames>*>(event.Data())->value;
            // The event reuses LevelNames as a pair of strings: map carries the player's name and
            // mission the chat line.
            lines.push_back(line->map + "|" + line->mission);
        }
        Strings lines;
    } chat;
    // Client 9 is in the session but not in the player table, so its loss has no name to tell and
    // adds no line. Client 2 gives no verdict, so the line for Ann comes before the set is
    // complete.
    Mp::SetSessionClients({{1, 0}, {2, 0}, {9, 0}});
    Verdict(1, 1);
    Verdict(9, 1);
    EXPECT_EQ(chat.lines, Strings{"Ann|<bot>#uiPlayerDefeat: Ann"});
}

TEST(CompetitionRuleTest, TheRuleFollowsTheNumberOfClientsAndTeams)
{
    struct Row {
        std::vector<Mp::SessionClient> clients;
        int32_t rule;
        bool refused;
    };
    // Two clients in two teams give rule 1, two pairs give 2, and three or four clients give 3
    // when the teams are not two equal pairs, as in 1, 2, 2. No client, one client, two in the
    // same team or five clients are refused: the rule falls to 0 and a message is sent.
    const Row rows[] = {
        {{}, 0, true},
        {{{1, 1}}, 0, true},
        {{{1, 1}, {2, 2}}, 1, false},
        {{{1, 1}, {2, 1}}, 0, true},
        {{{1, 1}, {2, 2}, {3, 2}}, 3, false},
        {{{1, 1}, {2, 1}, {3, 2}, {4, 2}}, 2, false},
        {{{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 3, false},
        {{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}}, 0, true},
    };
    struct SystemLines : eEventable {
        SystemLines() { SetHandler(7100044); }
        ~SystemLines() override { RemoveHandlers(); }
        void HandleEvent(eEvent& event) override { texts.push_back(*static_cast<const eEventValue<string>*>(event.Data())->value); }
        Strings texts;
    };
    for (const Row& row : rows) {
        Mp::ResetSession();
        // Made anew for each row, so a message from one row cannot count for the next.
        SystemLines lines;
        Mp::SetSessionClients(row.clients);
        // Every row starts as rated; with 0 here the rule would stay 0, as the last case shows.
        Mp::GetCurrentSessionCard().competitionRule = 1;
        Game::ValidateCompetitionRule();
        EXPECT_EQ(Mp::GetCurrentSessionCard().competitionRule, row.rule) << row.clients.size();
        EXPECT_EQ(lines.texts, row.refused ? Strings{"#uiWrongPlayersForCompetition"} : Strings{}) << row.clients.size();
    }
    // An unrated session stays unrated whatever its players.
    Mp::ResetSession();
    Game::ValidateCompetitionRule();
    EXPECT_EQ(Mp::GetCurrentSessionCard().competitionRule, 0);
}

}  // namespace
