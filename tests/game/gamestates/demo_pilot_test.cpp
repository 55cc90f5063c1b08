// The demo road over the whole state tree: with "vhDemoLevel" set the pilot
// takes the game from the profile screen or the menu into the named level,
// each click once and on a frame after the state had its own; empty, it
// changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/gamestates/gamestates_demo_pilot.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_registry.h"
#include "game/gamestates/gamestates_select_mission.h"
#include "level_flow_fixture.h"
#include "scene/scene/scene.h"
#include "support/setting_guard.h"
#include "tests/game/support/log_capture.h"

namespace {

using namespace GameStates;

constexpr const char* kMenu = ".\\GameStateMain\\GameStateMainMenu";
constexpr const char* kProfile = ".\\GameStateMain\\GameStateProfile";
constexpr const char* kSelect = ".\\GameStateMain\\GameStateSingleGame\\GameStateSelectMission";
constexpr const char* kLoad = ".\\GameStateMain\\GameStateSingleGame\\GameStateLoadLevel";
constexpr const char* kLevel = ".\\GameStateMain\\GameStateSingleGame\\GameStateLevel";

class DemoPilotTest : public LevelFlowFixture {
protected:
    // The pilot, made after the fixture's manager as the application makes it.
    void Start(const char* level)
    {
        setting = std::make_unique<xTest::eSetting<string>>("vhDemoLevel", string(level));
        pilot = std::make_unique<DemoPilot>(manager);
    }
    // The active state after each of the frames.
    std::vector<std::string> Frames(int count)
    {
        std::vector<std::string> states;
        for (int i = 0; i < count; ++i) {
            Frame();
            states.push_back(Active());
        }
        return states;
    }

    EventCounter clicks{evBackToMainMenu, evSingleGame, kEventMissionChosen, kEventStartMission};
    std::unique_ptr<xTest::eSetting<string>> setting;
    std::unique_ptr<DemoPilot> pilot;
};

TEST_F(DemoPilotTest, FromTheMenuIntoTheLevelEachClickOnceAfterTheStatesOwnFrame)
{
    ASSERT_EQ(Active(), kMenu);
    Start("Map1:Mis");
    // The menu's first frame with the pilot only settles it; then the menu,
    // the mission selection after a frame of its own, the one loading frame.
    const std::vector<std::string> expected = {kMenu, kSelect, kSelect, kLoad, kLevel, kLevel};
    EXPECT_EQ(Frames(6), expected);
    EXPECT_TRUE(pilot->Finished());
    EXPECT_EQ(clicks.Count(evSingleGame), 1);
    EXPECT_EQ(clicks.Count(kEventMissionChosen), 1);
    EXPECT_EQ(clicks.Count(kEventStartMission), 1);
    EXPECT_EQ(clicks.Count(evBackToMainMenu), 0);
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(xScene::eScene::the->Location().Map(), "map1");
    EXPECT_EQ(xScene::eScene::the->Location().Mission(), "mis");

    // Back in the menu the road is over: the menu stays.
    Send(evBackToMainMenu);
    Frames(1);
    ASSERT_EQ(Active(), kMenu);
    for (const std::string& state : Frames(4))
        EXPECT_EQ(state, kMenu);
    EXPECT_EQ(clicks.Count(evSingleGame), 1);
}

TEST_F(DemoPilotTest, FromTheProfileScreenBackToTheMenuFirst)
{
    Send(evProfiles);
    ASSERT_EQ(Active(), kProfile);
    Start("Map1:Mis");
    const std::vector<std::string> expected = {kProfile, kMenu, kMenu, kSelect, kSelect, kLoad, kLevel};
    EXPECT_EQ(Frames(7), expected);
    EXPECT_EQ(clicks.Count(evBackToMainMenu), 1);
    EXPECT_EQ(clicks.Count(evSingleGame), 1);
    EXPECT_EQ(clicks.Count(kEventStartMission), 1);
}

TEST_F(DemoPilotTest, WithTheSettingEmptyNothingChanges)
{
    Start("");
    for (const std::string& state : Frames(5))
        EXPECT_EQ(state, kMenu);
    Send(evSingleGame);
    for (const std::string& state : Frames(3))
        EXPECT_EQ(state, kSelect);
    EXPECT_FALSE(pilot->Finished());
    EXPECT_EQ(clicks.Count(kEventMissionChosen), 0);
    EXPECT_EQ(clicks.Count(kEventStartMission), 0);
}

TEST_F(DemoPilotTest, ALevelThatCannotBeLoadedEndsTheRoadInTheMenu)
{
    ReportRecorder reports;
    Start("NoSuchMap:Mis");
    const std::vector<std::string> expected = {kMenu, kSelect, kSelect, kLoad, kMenu};
    EXPECT_EQ(Frames(5), expected);
    EXPECT_TRUE(pilot->Finished());
    for (const std::string& state : Frames(4))
        EXPECT_EQ(state, kMenu);
    EXPECT_EQ(clicks.Count(evSingleGame), 1);
    EXPECT_EQ(clicks.Count(kEventStartMission), 1);
    ASSERT_FALSE(reports.lines.empty());
    EXPECT_NE(reports.lines.back().find("The level could not be loaded"), std::string::npos) << reports.lines.back();
}

TEST(DemoPilotSetting, IsAnEmptyTextByDefault)
{
    GameStates::RegisterGameStates();
    auto* set = static_cast<xSet::eSet<string>*>(xSet::Search("vhDemoLevel", &typeid(string)));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Value(), "");
}

}  // namespace
