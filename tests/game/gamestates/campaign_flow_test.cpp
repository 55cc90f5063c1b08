// A campaign through the whole tree: a new campaign resets the campaigns
// and rewrites the profile's states, continuing restores them, quitting in
// a campaign level leaves through the root, and a campaign map entered
// without any campaign is reported and returns to the menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/event_value.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/user/user_campaign_statistics.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_flow_boundary.h"
#include "game/gamestates/gamestates_state.h"
#include "game/gamestates/gamestates_campaign_mission_select.h"
#include "game/gamestates/gamestates_unload_campaign_level.h"
#include "support/console_capture.h"
#include "game/gui/gui_flow_windows.h"
#include "game/sound/sound_vh_music.h"
#include "game/world/world_player_manager.h"
#include "game/guikit/guikit_window_registrator.h"
#include "game/user/user_profile_manager.h"
#include "io/folders.h"
#include "level_flow_fixture.h"
#include "tests/game/campaigns/campaign_builder.h"
#include "scene/scene/scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/spell_table.h"

namespace {

using namespace GameStates;

// State names are paths from the root ".", with one backslash between a container and its child.
// Active() is compared with the whole path, so renaming a state at any depth changes these texts.
constexpr const char* kMap =
    ".\\GameStateMain\\GameStateCampaignGame\\GameStateCampaignIntermission\\GameStateCampaignMissionSelect";
constexpr const char* kMenu = ".\\GameStateMain\\GameStateMainMenu";

// Gives every test one campaign, "North", with level n01 leading to n02, inside the application's
// own campaigns manager. Manager() and States() reach objects shared by the whole process, so
// whatever a test changes there lasts until the destructor clears it.
class CampaignFlowTest : public LevelFlowFixture {
protected:
    CampaignFlowTest()
    {
        // The reference points into the graph itself, so the levels and the link go straight into
        // the stored campaign. Both levels are added before Link names them.
        Campaigns::Campaign& north = Manager().Graph().emplace_back();
        campaignTest::Name(north, "North");
        campaignTest::AddLevel(north, "n01", true);
        campaignTest::AddLevel(north, "n02");
        campaignTest::Link(north, "n01", {"n02"});
        Manager().DefaultCampaignName("North");
    }
    // The manager and the statistics outlive the fixture. If the graph kept its campaign, the next
    // constructor would append a second "North", and North(), which takes the front one, would
    // still return the used campaign.
    ~CampaignFlowTest() override
    {
        Manager().SetCurrentCampaignIndex(-1);
        Manager().CurrentLevelName("");
        Manager().Graph().clear();
        Manager().DefaultCampaignName("");
        States().Clear();
    }
    static Game::CampaignsManager& Manager() { return *Game::Application::Instance().GetCampaignsManager(); }
    static Game::CampaignStatistics& States() { return Game::Application::Instance().Statistics(); }
    // Needs a graph that is not empty. The test that clears the graph therefore never calls
    // North(), Level() or Complete().
    static Campaigns::Campaign& North() { return Manager().Graph().front(); }
    // The result of FindLevel is dereferenced unchecked, so only n01 and n02 may be asked for
    // here.
    static Campaigns::Level& Level(const char* name) { return *North().FindLevel(name); }
    // Completes the level in the graph alone, with result 3, the same result a won level gets
    // through the aftermath. The profile's statistics are not touched.
    static void Complete(const char* name) { North().CompleteLevel(Level(name).levelName, 3); }
};

TEST_F(CampaignFlowTest, ANewCampaignResetsTheCampaignsAndRewritesTheProfilesStates)
{
    // Both sides are made dirty first, the graph here and the profile's record below, so that the
    // checks after evCampaignNew can tell a real reset from a state that was clean anyway.
    North().completed = true;
    Complete("n01");
    Game::CampaignStatistics::CampaignStatisticInfo& kept = States().GetCampaign("North");
    kept.completed = true;
    kept.levels.TryPushBack({"n01", 3, false});
    States().GetCampaign("Gone").levels.TryPushBack({"g01", 2, false});

    Send(evCampaignNew);
    EXPECT_EQ(Active(), kMap);
    EXPECT_FALSE(North().completed);
    EXPECT_EQ(Level("n01").state, Campaigns::LEVEL_AVAILABLE);
    EXPECT_TRUE(North().completionOrder.empty());
    const Game::CampaignStatistics::CampaignStatisticInfo* north = States().FindCampaign("North");
    ASSERT_NE(north, nullptr);
    EXPECT_FALSE(north->completed);
    // The profile held only n01 before, yet two levels are expected: the record is rewritten from
    // the graph, with n02 added and the stored 3 of n01 replaced.
    ASSERT_EQ(north->levels.size(), 2u);
    for (const Campaigns::LevelStateInfo& level : north->levels)
        EXPECT_EQ(level.lastCompleteResult, -3) << level.name;
    // A campaign the graph lacks keeps what the profile holds of it.
    const Game::CampaignStatistics::CampaignStatisticInfo* gone = States().FindCampaign("Gone");
    ASSERT_NE(gone, nullptr);
    ASSERT_EQ(gone->levels.size(), 1u);
    EXPECT_EQ(gone->levels[0], (Campaigns::LevelStateInfo{"g01", 2, false}));
    EXPECT_EQ(Manager().GetCurrentCampaignPtr(), &North());
    EXPECT_TRUE(std::filesystem::exists(std::string(xIo::ProfilePath()) + "UpdateCampaignGraph.md"));

    // The one level to play next is focused when the map shows.
    Frame();
    const auto* map = GUI::LogicWindowRegistrator<Game::Ui::StrategicMapWindow>::Get();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsOpened());
    EXPECT_EQ(map->Focused(), "n01");
}

TEST_F(CampaignFlowTest, ContinuingRestoresTheCampaignsFromTheProfile)
{
    Game::CampaignStatistics::CampaignStatisticInfo& kept = States().GetCampaign("North");
    kept.levels.TryPushBack({"n01", 3, false});
    // The graph has no level of this name. Restoring passes it over, so two stored levels give a
    // completionOrder of one entry, n01.
    kept.levels.TryPushBack({"no_such_level", 3, false});
    Send(evCampaign);
    EXPECT_EQ(Active(), kMap);
    EXPECT_EQ(Level("n01").state, Campaigns::LEVEL_COMPLETED);
    ASSERT_EQ(North().completionOrder.size(), 1u);
    EXPECT_EQ(North().completionOrder[0].ToStringSlow(), "n01");
    EXPECT_FALSE(North().completed);
}

TEST_F(CampaignFlowTest, QuitInACampaignLevelLeavesThroughTheRootAndKeepsTheInnerChildren)
{
    Send(evCampaign);
    Frame();
    // The event only moves the tree into the loading state. The level itself is entered by the
    // next Frame(), so the two active states are checked on either side of it.
    SendLocation(evLoadSelectedMission, "Map1:Mis");
    EXPECT_EQ(Active(), ".\\GameStateMain\\GameStateCampaignGame\\GameStateLoadLevel");
    Frame();
    const std::string level = ".\\GameStateMain\\GameStateCampaignGame\\GameStatePlayCampaignGame\\GameStateLevel";
    ASSERT_EQ(Active(), level);

    Send(evQuit);
    // Only the root drops its child. The containers below still point at theirs and the level
    // state still counts as active, so code that runs after a quit can't take an inner
    // ActiveChild() as a sign that the game is still in that state.
    EXPECT_EQ(root->ActiveChild(), nullptr);
    const auto* campaign = dynamic_cast<const StateContainer*>(Find(".\\GameStateMain\\GameStateCampaignGame"));
    const auto* play = dynamic_cast<const StateContainer*>(
        Find(".\\GameStateMain\\GameStateCampaignGame\\GameStatePlayCampaignGame"));
    ASSERT_NE(campaign, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(campaign->ActiveChild(), play);
    EXPECT_EQ(play->ActiveChild(), Find(level));
    EXPECT_TRUE(dynamic_cast<const GameStates::State&>(*Find(level)).IsActive());
}

TEST_F(CampaignFlowTest, AWonLevelCompletesItsMissionAndTheUnloadReturnsToTheMapAFrameLater)
{
    Send(evCampaign);
    Frame();
    SendLocation(evLoadSelectedMission, "Map1:Mis");
    Frame();
    // The mission was started by its location, so the test itself names the campaign level being
    // played. This is the level whose completion is checked below.
    Manager().CurrentLevelName("n01");
    // Zero is the won result in this event: with it n01 ends as completed with result 3, and its
    // link makes n02 available.
    uint32_t won = 0;
    eEventValue<uint32_t> result(&won);
    eEvent(evAftermath, &result).Send();
    EXPECT_EQ(Active(), ".\\GameStateMain\\GameStateCampaignGame\\GameStatePlayCampaignGame\\GameStateAftermath");
    Frame();
    EXPECT_EQ(Level("n01").state, Campaigns::LEVEL_COMPLETED);
    EXPECT_EQ(Level("n01").lastCompleteResult, 3);
    EXPECT_EQ(Level("n02").state, Campaigns::LEVEL_AVAILABLE);
    Send(evDone);
    EXPECT_EQ(Active(), ".\\GameStateMain\\GameStateCampaignGame\\GameStateUnloadCampaignLevel");
    // Entering the unloading state leaves the scene in place. The next frame removes it, empties
    // the current level name and goes back to the map, so the scene can still be used until then.
    EXPECT_NE(xScene::eScene::the, nullptr);
    Frame();
    EXPECT_EQ(xScene::eScene::the, nullptr);
    EXPECT_EQ(Active(), kMap);
    EXPECT_TRUE(Manager().CurrentLevelName().empty());
}

TEST_F(CampaignFlowTest, TheSecondUpdateGrantsTheCrownsNotHiddenInTheLevel)
{
    // Four crowns cover the cases: crown_a is free to grant, crown_b is hidden in the level
    // played, crown_c is already in the player's book and crown_x has no spell. Only crown_a may
    // be added, so the book grows from one spell to two.
    Game::CampaignStatistics::CampaignStatisticInfo& record =
        Game::Application::Instance().Statistics().GetCampaign("North");
    record.crowns.TryPushBack({eTag("crown_a"), {}});
    Game::CampaignStatistics::CrownRecord hidden{eTag("crown_b"), {}};
    hidden.hideInMission.TryPushBack(eTag("n01"));
    record.crowns.TryPushBack(hidden);
    record.crowns.TryPushBack({eTag("crown_c"), {}});
    // No spell of that name: the book passes it over.
    record.crowns.TryPushBack({eTag("crown_x"), {}});
    const auto crown = [](const char* name) { return SpellNode(name, "icon=\"c\"", "<s_invention>rule</s_invention>"); };
    const SpellTable spells(crown("crown_a") + crown("crown_b") + crown("crown_c"));

    Send(evCampaign);
    Frame();
    SendLocation(evLoadSelectedMission, "Map1:Mis");
    Frame();
    Manager().CurrentLevelName("n01");
    Game::PlayerManager& players = *Game::PlayerManager::Get();
    const uint32_t annId = players.CreatePlayer("Ann", Game::KingdomDescriptor(eTag("north")));
    players.SetCurrentPlayer(annId);
    Game::Player* ann = players.GetPlayer(annId);
    // Added before the frames run, so the grant meets a spell the player already has and must not
    // enter it twice. It also fixes the order: crown_c first, then crown_a.
    ann->spellBook.AddSpell(eTag("crown_c"));
    // The first frame after the player exists must leave the book alone; the crowns come with the
    // next one. Checking the size between the two frames pins that delay.
    Frame();
    EXPECT_EQ(ann->spellBook.spells.size(), 1u);
    Frame();
    ASSERT_EQ(ann->spellBook.spells.size(), 2u);
    EXPECT_EQ(ann->spellBook.spells[0], eTag("crown_c"));
    EXPECT_EQ(ann->spellBook.spells[1], eTag("crown_a"));
}

TEST_F(CampaignFlowTest, ANewCampaignsIntroPlaysBeforeTheMapWhichThenShowsWithTheMenuMusic)
{
    File("Video/Intro_North.playlist", "/video/north.bik\n");
    Mount();  // the folder as it is now
    // The playlist was written as Intro_North and is asked for in lower case, so the test also
    // relies on the mounted folder finding it whatever the case.
    North().videoIntro = campaignTest::Pooled(North(), "/video/intro_north.playlist");
    Game::Sound::VhMusic& music = *Game::Application::Instance().GetMusic();
    const auto* map = GUI::LogicWindowRegistrator<Game::Ui::StrategicMapWindow>::Get();
    ASSERT_NE(map, nullptr);
    // The window counts its shows over its whole life, so the test compares with the count taken
    // before the campaign starts and not with a fixed number.
    const int shows = map->Shows();
    Send(evCampaignNew);
    const auto& select = dynamic_cast<const GameStateCampaignMissionSelect&>(*Find(kMap));
    ASSERT_TRUE(select.IntroPlaying());
    // Forgets the music calls made on the way into the state, so that the list checked below holds
    // only what the end of the intro causes.
    music.ForgetCalls();
    int frames = 0;
    // The limit of five frames turns an intro that never ends into a failed check instead of an
    // endless loop. Each pass first makes sure that the map has not been shown yet.
    while (select.IntroPlaying() && frames < 5) {
        EXPECT_EQ(map->Shows(), shows);
        Frame();
        ++frames;
    }
    EXPECT_FALSE(select.IntroPlaying());
    // The order matters as well as the calls: the music is stopped before the menu group starts.
    // The map itself follows one frame later.
    EXPECT_EQ(std::vector<std::string>(music.Calls().begin(), music.Calls().end()),
              (std::vector<std::string>{"StopMusic 2", "PlayMusicGroup /music/main_menu_music"}));
    Frame();
    EXPECT_EQ(map->Shows(), shows + 1);
    EXPECT_EQ(map->Focused(), "n01");
}

TEST_F(CampaignFlowTest, UpdatingTheProfileSavesTheCampaignsStatesBetweenTwoDumps)
{
    const std::string folder(xIo::ProfilePath());
    // Dumps left by an earlier run would satisfy the exists checks at the end, so they are removed
    // before the update.
    for (const char* dump : {"UpdateProfile_before.md", "UpdateProfile_after.md"})
        std::filesystem::remove(folder + dump);
    Send(evCampaign);
    // Done after the campaign was entered and only in the graph. The record found later with n01
    // and result 3 must therefore come from evUpdateProfile.
    Complete("n01");
    Send(evUpdateProfile);
    EXPECT_EQ(Active(), kMap);
    ASSERT_NE(States().FindCampaign("North"), nullptr);
    ASSERT_FALSE(States().FindCampaign("North")->levels.empty());
    EXPECT_EQ(States().FindCampaign("North")->levels[0], (Campaigns::LevelStateInfo{"n01", 3, false}));
    for (const char* dump : {"UpdateProfile_before.md", "UpdateProfile_after.md"})
        EXPECT_TRUE(std::filesystem::exists(folder + dump)) << dump;
}

TEST(UnloadCampaignLevelTest, AnUnknownTargetIsReportedAndSendsNothing)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    xTest::eConsoleCapture console;
    GameStateUnloadCampaignLevel unload(".");
    eEvent quit(evQuit);
    // Quitting is no target this state knows, so it stays at GOTO_SOMEWHERE. Activation itself
    // goes through; the report comes with the first frame, which is then left unprocessed.
    unload.Activate(quit);
    EXPECT_EQ(unload.Target(), GameStateUnloadCampaignLevel::GOTO_SOMEWHERE);
    eEvent frame(kEventGameFrame);
    EXPECT_FALSE(unload.ReceiveEvent(frame));
    EXPECT_NE(console.Text().find("GameStateUnloadCampaignLevel::whereToGo has undefined value!"), std::string::npos);
    std::string logged;
    // The lines are joined so that the search does not depend on how the report is split over
    // them.
    for (const std::string& line : errors.Lines())
        logged += line;
    EXPECT_NE(logged.find("Assert failed, whereToGo != GOTO_SOMEWHERE, "), std::string::npos) << logged;
    unload.Deactivate();
}

TEST_F(CampaignFlowTest, TheMapWithoutAnyCampaignIsReportedAndItsNextFrameReturnsToTheMenu)
{
    Manager().Graph().clear();
    ReportRecorder reports;
    eEvent campaign(evCampaign);
    // The send returns false because the activation was not processed, but the transition has
    // already happened: the map state is active without a campaign until its next frame sends the
    // game to the menu.
    EXPECT_FALSE(SendFlowEvent(campaign));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("GameStateCampaignMissionSelect::Activate; event is NOT PROCESSED in "
                                    "GameStateCampaignMissionSelect::OnActivate!"),
              std::string::npos)
        << reports.lines[0];
    EXPECT_EQ(Active(), kMap);
    Frame();
    EXPECT_EQ(Active(), kMenu);
    // The campaign can be entered again once there is one.
    campaignTest::Name(Manager().Graph().emplace_back(), "North");
    Send(evCampaign);
    EXPECT_EQ(Active(), kMap);
}

}  // namespace
