// The one-peer session's road without the state tree: the local session,
// the host's seed, the level's load with the session's operation, and the
// waits, each next state event raised on the following Update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_level_names.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "loombase/randomizer.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_quant_control.h"
#include "support/scene_map_fixture.h"
#include "tests/game/support/log_capture.h"

namespace {

namespace Mp = Game::Multiplayer;

// The state events the road raises, in order.
class RoadEvents : public eEventable {
public:
    // Registers for four ids, so the sizes the tests compare count these events alone; another
    // event the road raises would not show in them.
    RoadEvents()
    {
        for (uint32_t id : {GameStates::evStartMultiplayerGame, GameStates::evDone, GameStates::evWaitUsers,
                            GameStates::evBack})
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override { ids.push_back(uint32_t(event)); }
    std::vector<uint32_t> ids;
};

// The chat lines echoed (event 7100033).
class EventRecorder : public eEventable {
public:
    EventRecorder() { SetHandler(7100033); }
    void HandleEvent(eEvent& event) override
    {
        // An event whose data is of another type gives null here and is skipped. The value is
        // copied out, so the line outlives the event.
        if (const auto* line = dynamic_cast<const eEventValue<GameStates::LevelNames>*>(event.Data()))
            lines.push_back(*line->value);
    }
    std::vector<GameStates::LevelNames> lines;
};

// The session is state of the whole process, reached through free functions, so the fixture clears
// it before and after a test; a session left over would give the next test a member or a client id
// it did not create.
class SessionRoadTest : public xTest::eMapFixture {
protected:
    SessionRoadTest()
    {
        Mount();
        Mp::ResetSession();
    }
    ~SessionRoadTest() override
    {
        Mp::Done();
        Mp::ResetSession();
    }
    // The same step is passed twice, as 16 and as 0.016, and Update has to hand the 16 back. Since
    // the tests go through this helper, the return value is checked on every step of the road.
    static void Update() { EXPECT_EQ(Mp::Update(16, 0.016f), 16); }
    static Mp::GameSessionCard Card(const char* level)
    {
        Mp::GameSessionCard card;
        card.texts[0] = level;
        return card;
    }
};

TEST_F(SessionRoadTest, TheLocalHostIsTheSessionsSoleMemberUntilItLeaves)
{
    // Client id 0 means no session; creating one makes the local client number 1, the sole id that
    // GetSessionClient finds afterwards.
    EXPECT_EQ(Mp::MySessionClientID(), 0u);
    Mp::LanCreateSession(Card("Map1:Mis"));
    EXPECT_EQ(Mp::MySessionClientID(), 1u);
    ASSERT_EQ(Mp::GetSessionClients().size(), 1u);
    EXPECT_EQ(Mp::GetSessionClient(1)->Team(), 0);
    EXPECT_EQ(Mp::GetSessionClient(2), nullptr);
    EXPECT_EQ(Mp::GetCurrentSessionCard().texts[0], "Map1:Mis");
    Mp::SelectKingdom("north");
    EXPECT_EQ(Mp::ClientKingdom(), "north");
    // Leaving takes the id, the member list and the chosen kingdom together, so nothing of the old
    // session reaches the next one.
    Mp::LeaveSession();
    EXPECT_EQ(Mp::MySessionClientID(), 0u);
    EXPECT_TRUE(Mp::GetSessionClients().empty());
    EXPECT_TRUE(Mp::ClientKingdom().empty());
}

TEST_F(SessionRoadTest, TheGameStartsSyncsTheHostsSeedLoadsTheLevelAndAnswersTheWait)
{
    RoadEvents events;
    // Operation, card and seed are all in place before the start, because the Updates that follow
    // use them without asking again.
    Mp::SetManagerOperationForLevelLoading(33);
    Mp::LanCreateSession(Card("Map1:Mis"));
    Mp::SetHostSeed(4242);
    Mp::StartMultiplayerGame(nullptr);
    // The start event is raised inside the call itself, before an Update has run; the later ones
    // each need an Update.
    EXPECT_EQ(events.ids, std::vector<uint32_t>{GameStates::evStartMultiplayerGame});
    Update();
    // The first Update puts the host's seed into the synced generator. A count of 0 shows that no
    // number has been drawn yet, so peers with the same seed would begin at the same place in the
    // sequence.
    EXPECT_EQ(xRnd::synced.state, 4242u);
    EXPECT_EQ(xRnd::synced.count, 0u);
    EXPECT_EQ(events.ids.back(), GameStates::evDone);
    // The second Update loads the level and leaves a running scene in game mode. The card's
    // "Map1:Mis" comes back in lower case as the scene's location.
    Update();
    EXPECT_EQ(events.ids.back(), GameStates::evWaitUsers);
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(ToString(xScene::eScene::the->Location()), "map1:mis");
    EXPECT_TRUE(xScene::eScene::the->GameMode());
    // With the level loaded the road stands still: the list stays at three events however often
    // Update runs, until the wait is asked for.
    Update();
    EXPECT_EQ(events.ids.size(), 3u);
    // Asking for the wait raises nothing by itself. The next Update answers with the fourth event,
    // evDone, and the one after adds no fifth, so a wait is answered once.
    Mp::LanWaitClientsServer();
    EXPECT_EQ(events.ids.size(), 3u);
    Update();
    EXPECT_EQ(events.ids.back(), GameStates::evDone);
    Update();
    EXPECT_EQ(events.ids.size(), 4u);
    // The pause holds the scene's quant control.
    Mp::PauseGame(true);
    EXPECT_TRUE(xScene::eQuantControl::SE_Find()->Paused());
    Mp::PauseGame(false);
    EXPECT_FALSE(xScene::eQuantControl::SE_Find()->Paused());
}

TEST_F(SessionRoadTest, ALevelThatDoesNotLoadIsReportedAndGoesBack)
{
    RoadEvents events;
    ReportRecorder reports;
    Mp::SetManagerOperationForLevelLoading(33);
    // No map of this name is mounted. The first Update still passes the seed step, and the second,
    // which tries the load, raises evBack where a loaded level would give evWaitUsers.
    Mp::LanCreateSession(Card("Nomap:Mis"));
    Mp::SetHostSeed(1);
    Mp::StartMultiplayerGame(nullptr);
    Update();
    Update();
    EXPECT_EQ(events.ids.back(), GameStates::evBack);
    ASSERT_FALSE(reports.lines.empty());
    // The report quotes the level as the card spells it, capitals included, unlike the lower case
    // location of a loaded scene.
    EXPECT_EQ(reports.lines.back(), "Multiplayer/SessionLevel(1) : The session's level Nomap:Mis could not be loaded");
}

TEST_F(SessionRoadTest, TheChatLineComesBackAndDoneEndsTheSession)
{
    EventRecorder chat;
    Mp::LanCreateSession(Card("Map1:Mis"));
    // The echo arrives during the call, with no Update in between. It travels in a LevelNames
    // value: the text is in the mission field and "1" in the map field.
    Mp::ChatMessage("hello");
    ASSERT_EQ(chat.lines.size(), 1u);
    EXPECT_EQ(chat.lines[0].map, "1");
    EXPECT_EQ(chat.lines[0].mission, "hello");
    Mp::Init("Ann", 7, "@/user_content/", "/tmp/user_content", "1.0", nullptr);
    EXPECT_TRUE(Mp::Initialized());
    // Done takes back the initialisation and also ends the session created before Init, so the
    // client id falls to 0 and a request for statistics is refused.
    Mp::Done();
    EXPECT_FALSE(Mp::Initialized());
    EXPECT_EQ(Mp::MySessionClientID(), 0u);
    EXPECT_FALSE(Mp::OnlineGetMyStats("PlayerStats_v1", nullptr, 16));
}

}  // namespace
