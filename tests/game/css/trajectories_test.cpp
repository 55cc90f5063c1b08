// The camera trajectory data base following the scene: a merged part's
// trajectories go with it, the editor's mission store writes the file that
// reads back, a rename tells only of a trajectory that had a name, an
// empty trajectory starts nothing, and entering game mode lists the cut
// scenes anew and shows "startview".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "game/css/css_data_base.h"
#include "game/css/css_registry.h"
#include "game/css/css_trajectories.h"
#include "game/gamestates/gamestates_application.h"
#include "io/repository.h"
#include "loombase/console_script.h"
#include "rix/value_info.h"
#include "scene/helper/helper_camera_key_frame.h"
#include "scene/helper/helper_camera_player.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_merger.h"
#include "support/console_capture.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/repository_fixture.h"

namespace {

// The old names 13046 brought.
class eRenames : public eEventable {
public:
    // Only this one event is subscribed, which is what lets HandleEvent cast the data without
    // checking the event first.
    eRenames() { SetHandler(xHelper::eTriggers::EVENT_RENAMED); }
    void HandleEvent(eEvent& event) override
    {
        // The event data only points at the name, so the text is copied for use after the send.
        names.push_back(*static_cast<const eEventValue<const string>*>(event.Data())->value);
    }
    std::vector<std::string> names;
};

// These tests share the trajectory data base of the one application instance, so it is emptied
// both before and after each test.
class TrajectoriesTest : public RepositoryTest {
protected:
    TrajectoriesTest()
    {
        Write("d/Map/Readme", "");
        // The folder of the file, as the engine names the files it makes.
        Write("res/gamedata/css/Readme", "");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        // The global objects must be created before Flights() is asked for the data base that
        // belongs to them.
        Game::Application::Instance().CreateGlobalObjects();
        Flights()->Clear();
    }
    ~TrajectoriesTest() override { Flights()->Clear(); }

    static Game::Trajectories* Flights() { return Game::Application::Instance().GetTrajectoriesDB(); }

    // A trajectory appended under the name, with key frames a second apart
    // looking at (x, 0, 0) for each x given.
    static Game::NamedTrajectory* Add(const char* name, std::vector<float> lookAt = {})
    {
        // Item_New makes the trajectory but doesn't list it. The push_back below puts it in the
        // data base.
        auto* flight = static_cast<Game::NamedTrajectory*>(Flights()->Item_New(name));
        Flights()->Items().push_back(flight);
        // With no x given the loop adds nothing, which is how the tests get an empty trajectory.
        // For {1, 2, 3} it makes frames at 0, 1 and 2 s looking at x = 1, 2 and 3.
        for (size_t i = 0; i < lookAt.size(); ++i) {
            auto* frame = new xHelper::xCamera::eKeyFrame;
            frame->time = float(i);
            frame->position = Vec3(lookAt[i], -10, 10);
            frame->look_at = Vec3(lookAt[i], 0, 0);
            flight->Items().push_back(frame);
        }
        flight->Build();
        return flight;
    }

    // The names come in the order of the list, not sorted, so the expected lists follow the order
    // of the Add calls.
    static std::vector<std::string> Names()
    {
        xRix::eBrowseItems items;
        Game::GetAllCameraTrajectories(items, nullptr, xRix::eItemsDefault);
        return std::vector<std::string>(items.items.begin(), items.items.end());
    }

    static void StoreMission()
    {
        eEvent(xScene::EVENT_MISSION_STORE_BEGIN).Send();
    }

    std::filesystem::path File() const { return temp / "res/gamedata/css/camera_trajectories.set"; }
};

TEST_F(TrajectoriesTest, AMergedPartTakesOnlyItsOwnTrajectories)
{
    struct Case {
        const char* prefix;
        std::vector<std::string> kept;
    };
    // The slash belongs to the prefix, so "m1/" takes m1/a and m1/b but leaves m10/c. An empty
    // prefix matches every name and empties the data base.
    const Case cases[] = {
        {"m1/", {"m10/c", "intro", "m2/d"}},
        {"m2/", {"m1/a", "m1/b", "m10/c", "intro"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        Flights()->Clear();
        for (const char* name : {"m1/a", "m1/b", "m10/c", "intro", "m2/d"})
            Add(name);
        const string prefix = c.prefix;
        // The event value points at prefix, so the string has to be a local that lives through the
        // send.
        const eEventValue<const string> data(&prefix);
        eEvent(xScene::eMerger::EVENT_PART_REMOVED, &data).Send();
        EXPECT_EQ(Names(), c.kept) << '"' << c.prefix << '"';
    }
}

TEST_F(TrajectoriesTest, TheEditorsMissionStoreWritesWhatLoadsBackAndAGameWritesNothing)
{
    ExtenderScene scene;
    Add("intro", {1, 2, 3});
    Add("startview", {4});
    // Switching intro off must not keep it out of the file: it is expected among the names after
    // the load.
    Flights()->Item_Turn(Flights()->Find("intro"), false);

    // The game mode case runs first, while no file exists yet. After the editor's store, the check
    // for a missing file would prove nothing.
    scene.scene.GameMode(true);
    StoreMission();
    EXPECT_FALSE(std::filesystem::exists(File()));

    scene.scene.GameMode(false);
    StoreMission();
    ASSERT_TRUE(std::filesystem::exists(File()));

    // Emptied first, so whatever is found after Load can only have come from the file.
    Flights()->Clear();
    Flights()->Load();
    EXPECT_TRUE(Flights()->Loaded());
    EXPECT_EQ(Names(), (std::vector<std::string>{"intro", "startview"}));
    const Game::NamedTrajectory* intro = Flights()->Find("intro");
    ASSERT_NE(intro, nullptr);
    ASSERT_EQ(intro->Size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(intro->Frame(i).time, float(i));
        // The frames were added looking at 1, 2 and 3, so frame i has x = i + 1. This also shows
        // that their order survives the file.
        EXPECT_FLOAT_EQ(intro->Frame(i).look_at.x, float(i + 1));
    }
}

TEST_F(TrajectoriesTest, OnlyATrajectoryThatHadANameTellsOfItsRename)
{
    eRenames renames;
    // Naming it for the first time replaces an empty name, so no event is sent. The second naming
    // sends one event, which carries the old name "intro" and not the new "outro".
    Game::NamedTrajectory* flight = Add("");
    EXPECT_TRUE(Flights()->Item_Name(flight, "intro"));
    EXPECT_TRUE(renames.names.empty());
    EXPECT_TRUE(Flights()->Item_Name(flight, "outro"));
    EXPECT_EQ(renames.names, (std::vector<std::string>{"intro"}));
    EXPECT_EQ(flight->name, "outro");

    // The editor's one command on a trajectory.
    strings commands;
    flight->Item_GetList(commands);
    EXPECT_EQ(commands, (strings{"Add..."}));
}

TEST_F(TrajectoriesTest, AnEmptyTrajectoryStartsNothingAndLeavesTheFlightPlaying)
{
    ExtenderScene scene;
    const Game::NamedTrajectory* intro = Add("intro", {1, 2});
    const Game::NamedTrajectory* empty = Add("empty");
    // A flight must already be playing, so that the refused start below can be seen to leave the
    // player's source alone.
    Game::StartCameraTrajectory(intro, 0);
    xHelper::xCamera::ePlayer* player = xHelper::xCamera::ePlayer::Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Source(), intro);

    xTest::eConsoleCapture console;
    Game::StartCameraTrajectory(empty, 0);
    EXPECT_EQ(player->Source(), intro);
    EXPECT_NE(std::string(console.Text().c_str()).find("Start camera trajectory: trajectory is empty! Not starting."),
              std::string::npos)
        << console.Text();

    // The refused start leaves the player in working order: the stop still ends the flight of
    // intro.
    Game::StopCameraTrajectoryPlayer();
    EXPECT_FALSE(player->Active());
}

TEST_F(TrajectoriesTest, AMissingFileIsReportedAndKeepsTheTrajectories)
{
    Add("intro");
    // The failure is expected in two places, the console and the report. The report puts its own
    // source prefix before the same text, so it is compared as a whole line.
    ReportRecorder reports;
    xTest::eConsoleCapture console;
    Flights()->Load();
    const std::string text =
        "Can not find camera trajectoriesDB . File /gameData/CSS/camera_trajectories.set not exist.";
    EXPECT_NE(std::string(console.Text().c_str()).find(text), std::string::npos);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"CSS/Trajectories(0) : " + text}));
    // The failed load must not have emptied the list before it found that the file was missing.
    EXPECT_EQ(Names(), (std::vector<std::string>{"intro"}));
}

TEST_F(TrajectoriesTest, EnteringGameModeListsTheCutScenesAnewAndShowsTheStartView)
{
    ExtenderScene scene;
    xTest::eLookDown look(Vec3(0, 0, 0));
    Game::CSSDataBase* css = Game::Application::Instance().GetGlobalCSSDataBase();
    // Refreshed while no cut scene files exist, so the names found later must come from entering
    // game mode.
    css->Refresh();
    EXPECT_TRUE(css->Names().empty());
    {
        // The atoms must be registered before the line is run. With an empty data base the listing
        // prints no entity at all.
        Game::RegisterCSS();
        xTest::eConsoleCapture console;
        xConsole::ExecString("{vhEnumAllCSS}", nullptr);
        EXPECT_EQ(std::string(console.Text().c_str()).find("css entity"), std::string::npos);
    }
    Write("d/Entity/CSS/Outro/Outro.def", "{}");
    // This one lies directly in the CSS folder and not in a folder of its own, and is listed all
    // the same.
    Write("d/Entity/CSS/Bridge.def", "{}");
    Write("d/Entity/CSS/Intro/Intro.def", "{}");
    // The files were written after the constructor's mount, so the folder is mounted again before
    // game mode looks for them.
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    Add("startview", {7, 9});

    scene.scene.GameMode(true);
    // The files were written as Outro, Bridge, Intro, but the names come out in lower case and
    // sorted. Find returns the index in this order, and -1 for an unknown or empty name.
    EXPECT_EQ(css->Names(), (std::vector<string>{"bridge", "intro", "outro"}));
    EXPECT_EQ(css->Find("intro"), 1);
    EXPECT_EQ(css->Find("bridge"), 0);
    EXPECT_EQ(css->Find("zzz"), -1);
    EXPECT_EQ(css->Find(""), -1);
    // The camera stands at the first key frame of "startview": Add puts its position at x = 7,
    // while the second frame would give 9.
    EXPECT_FLOAT_EQ(xRender::cameraPerspective->Position().x, 7.0f);

    // A merged mission's part going takes its trajectories.
    Add("m1/fly", {1});
    xScene::eMerger* merger = xScene::eMerger::Get();
    ASSERT_NE(merger, nullptr);
    merger->AddToPart("m1", 0xFFFF);
    // Here the merger itself removes the part, where the test of prefixes sent the event by hand.
    // The part is called "m1" without a slash, and m1/fly goes with it while startview stays.
    EXPECT_TRUE(merger->RemovePart("m1"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"startview"}));
}

}  // namespace
