// The local-network road on one machine through the whole tree: the lobby
// (the layer started once), the server's creation, the session lobby, the
// seed, the load with operation 33, the wait and the game with its entry
// steps; leaving the multiplayer part ends the layer's work; the online
// lobby from the multiplayer menu shows the login window.
#include <gtest/gtest.h>

#include <string>

#include "base/event_value.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_level.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_multiplayer_windows.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "level_flow_fixture.h"
#include "loombase/randomizer.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_fog.h"

namespace {

namespace Mp = Game::Multiplayer;
using namespace GameStates;

// The common start of the paths Active() returns. It is also used as a prefix to tell whether the
// multiplayer part has been left.
const std::string kMultiplayer = ".\\GameStateMain\\GameStateMultiplayer";

// Fetches a window by its type. EXPECT is used because the ASSERT forms return without a value,
// which a function returning a reference does not allow.
template <class Window>
Window& Get()
{
    Window* window = GUI::LogicWindowRegistrator<Window>::Get();
    EXPECT_NE(window, nullptr);
    return *window;
}

// The layer keeps its state outside the fixture, so it is ended and its session reset both before
// and after a test.
class MultiplayerRoadTest : public LevelFlowFixture {
protected:
    MultiplayerRoadTest()
    {
        // Ended before the counts are reset, so this call does not show in them and the first
        // start in a test is counted as 1.
        Mp::Done();
        Mp::ResetCounts();
        Mp::ResetSession();
    }
    ~MultiplayerRoadTest() override
    {
        Mp::Done();
        Mp::ResetSession();
    }
    // A frame as the application runs it: the layer's update first.
    void GameFrame()
    {
        // 20 and 0.02f are the same step in milliseconds and seconds.
        Mp::Update(20, 0.02f);
        Frame();
    }
    // Compares the whole recorded text, argument included: a call with another operation number
    // than 33 would not match.
    bool Called(const std::string& call) const
    {
        for (const string& each : Mp::Calls())
            if (each == call.c_str())
                return true;
        return false;
    }
};

TEST_F(MultiplayerRoadTest, TheLocalNetworkRoadRunsFromTheLobbyIntoTheGame)
{
    Send(evMultiplayer);
    Send(evLanGame);
    EXPECT_EQ(Active(), kMultiplayer + "\\GameStateLanLobby");
    EXPECT_EQ(Mp::InitCount(), 1);
    EXPECT_TRUE(Mp::Initialized());
    EXPECT_NE(Mp::OptionsFactory(), nullptr);
    EXPECT_TRUE(Called("SetManagerOperationForLevelLoading 33"));
    EXPECT_TRUE(Called("LanActivateLobbyServices 1"));
    EXPECT_TRUE(Get<Game::Ui::MultiplayerLobbyWindow>().IsOpened());
    EXPECT_FALSE(Get<Game::Ui::MultiplayerLobbyWindow>().Online());
    // Back and in again: the layer is not started a second time.
    Send(evBack);
    Send(evLanGame);
    EXPECT_EQ(Mp::InitCount(), 1);

    Send(evNewServer);
    EXPECT_EQ(Active(), kMultiplayer + "\\GameStateLanCreateServer");
    // The reference is kept over the following steps, because the same window must be open now and
    // closed once the session lobby is reached.
    auto& wait = Get<Game::Ui::SysWaitWindow>();
    EXPECT_TRUE(wait.IsOpened());
    EXPECT_EQ(wait.TextKey(), "#uiWait");
    EXPECT_EQ(wait.TitleKey(), "#uiWait_title");
    Mp::GameSessionCard card;
    // The first text names the level. After the load the scene reports it in lower case, as
    // map1:mis.
    card.texts[0] = "Map1:Mis";
    eEventValue<Mp::GameSessionCard> data(&card);
    // The test sends the event itself, with the card as its data, to move from the wait to the
    // session lobby.
    eEvent(evSessionLobbyServer, &data).Send();
    EXPECT_FALSE(wait.IsOpened());
    EXPECT_EQ(Active(), kMultiplayer + "\\GameStateLanSessionLobbyServer");
    EXPECT_EQ(Mp::MySessionClientID(), 1u);

    // Set before the start, because the next frame copies it into the synchronised generator:
    // 90210 must appear in xRnd::synced.
    Mp::SetHostSeed(90210);
    Mp::StartMultiplayerGame(nullptr);
    const std::string server = kMultiplayer + "\\GameStateLanServer";
    // The start enters the seed step at once. From there one frame leads to the load, one to the
    // wait and one to the game.
    EXPECT_EQ(Active(), server + "\\GameStateLanSyncRandomServer");
    GameFrame();
    EXPECT_EQ(xRnd::synced.state, 90210u);
    EXPECT_EQ(Active(), server + "\\GameStateLanLoadGameServer");
    // The counter is made before the load frame, so a first update sent during the load or the
    // wait would be counted too. One is expected in total.
    EventCounter firstUpdate({kEventLevelFirstUpdate});
    GameFrame();
    // The location is read through this pointer next, so a failed load ends the test here.
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(ToString(xScene::eScene::the->Location()), "map1:mis");
    EXPECT_EQ(Active(), server + "\\GameStateLanWaitClientsServer");
    GameFrame();
    EXPECT_EQ(Active(), server + "\\GameStateLanGameServer");
    EXPECT_TRUE(xScene::eScene::the->GameMode());
    EXPECT_EQ(firstUpdate.Count(kEventLevelFirstUpdate), 1);
    ASSERT_NE(Game::Ui::MainGameWindow::Get(), nullptr);
    EXPECT_TRUE(Game::Ui::MainGameWindow::Get()->IsOpened());
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    ASSERT_NE(fog, nullptr);
    EXPECT_TRUE(fog->Enabled());

    // Leaving the multiplayer part ends the layer's work.
    const int done = Mp::DoneCount();
    Send(evBackToMainMenu);
    // Leaving may take more than one request, so up to three rounds of a frame and another request
    // are allowed. rfind with position 0 looks at the start of the path alone.
    for (int i = 0; i < 3 && Active().rfind(kMultiplayer, 0) == 0; ++i) {
        GameFrame();
        if (Active().rfind(kMultiplayer, 0) == 0)
            Send(evBackToMainMenu);
    }
    EXPECT_EQ(Active().rfind(kMultiplayer, 0), std::string::npos) << Active();
    // Greater than and not one more, since the number of ends on the way out is not fixed here.
    EXPECT_GT(Mp::DoneCount(), done);
    EXPECT_FALSE(Mp::Initialized());
    // The fog may be gone together with the scene; it is checked where it still exists.
    if (xScene::xFog::eFog::Get() != nullptr) {
        EXPECT_FALSE(xScene::xFog::eFog::Get()->Enabled());
    }
}

TEST_F(MultiplayerRoadTest, TheOnlineLobbyFromTheMenuEndsTheLayersWorkAndShowsTheLogin)
{
    Send(evMultiplayer);
    // Marks the layer as started without going through the local lobby, so that entering the
    // online lobby has something to end.
    Mp::SetInitialized(true);
    const int done = Mp::DoneCount();
    Send(evOnlineGame);
    EXPECT_EQ(Active(), kMultiplayer + "\\GameStateOnlineLobby");
    // Exactly one end is expected for this entry, measured from the count taken just before.
    EXPECT_EQ(Mp::DoneCount(), done + 1);
    EXPECT_TRUE(Get<Game::Ui::InternetLoginWindow>().IsOpened());
    EXPECT_FALSE(Get<Game::Ui::MultiplayerLobbyWindow>().IsOpened());
    // Back from the statistics: the online lobby at once.
    Send(evInternetStatistics);
    EXPECT_TRUE(Get<Game::Ui::InternetStatisticsWindow>().IsOpened());
    Send(evBack);
    EXPECT_EQ(Active(), kMultiplayer + "\\GameStateOnlineLobby");
    // This time the lobby window itself is open, where the first entry showed the login and kept
    // the lobby closed.
    EXPECT_TRUE(Get<Game::Ui::MultiplayerLobbyWindow>().IsOpened());
    EXPECT_TRUE(Get<Game::Ui::MultiplayerLobbyWindow>().Online());
}

TEST_F(MultiplayerRoadTest, CancellingTheWaitGoesBack)
{
    Send(evMultiplayer);
    Send(evLanGame);
    Send(evNewServer);
    // Cancelling leads to the choice of the multiplayer type, not to the local lobby from which
    // the server was created.
    Get<Game::Ui::SysWaitWindow>().Cancel();
    EXPECT_EQ(Active(), kMultiplayer + "\\GameStateSelectMultiplayerType");
}

}  // namespace
