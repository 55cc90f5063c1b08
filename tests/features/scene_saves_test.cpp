// The save commands: a named save in the profile holding the scene's
// location, loading it back, the names refused, and a save over a save.
#include "features/scene_saves.h"

#include <gtest/gtest.h>

#include <string>

#include "chassis_fixture.h"
#include "io/file_stream.h"
#include "io/repository.h"
#include "io/sdl_writer.h"
#include "io/system.h"
#include "loombase/console_script.h"
#include "rix/value.h"
#include "rix/value_pack.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "script/error_marker.h"
#include "support/console_capture.h"
#include "tests/support/scene_map_fixture.h"

namespace {

// Each test starts from a freshly prepared scene at "Map1:Mis", saves or loads it by name and then
// looks at the files under "@/save" and at the scene's location. The helpers turn profile names
// into disk paths, read files back as text and run the console commands as script calls. Tests
// change the location between a save and the next step, so that a restored or untouched value can
// be told from the current one. The destructor deletes the save folder, which keeps one test's
// saves out of the next.
class SceneSaves : public xTest::eMapFixture {
protected:
    SceneSaves()
    {
        xFeaturesTest::StartModulesOnce();
        Mount();
        xScene::eManager(0x51).Prepare(xScene::eLocation("Map1:Mis")).Process();
    }
    ~SceneSaves() override { xIo::xSystem::xPath::Delete(Disk("@/save"), true); }
    static xIo::eName<xIo::eFileNameTag> Disk(const char* name)
    {
        return xIo::xRepository::File(xIo::eResourceName(name));
    }
    static bool Exists(const char* name) { return xIo::xSystem::Access(Disk(name), xIo::xSystem::eAccessExist); }
    // The text of a file in the profile, empty when there is none.
    static std::string Text(const char* name)
    {
        xIo::eFileStream file;
        // Exists is asked first, so a missing file gives an empty string without an attempt to
        // open it.
        return Exists(name) && file.Open(Disk(name), 1, 0x8000) ? Rest(file) : std::string();
    }
    // Runs the command on the name; whether its result is the script error.
    static bool Failed(const xScript::eAtom& command, const char* name)
    {
        xRix::eValue argument;
        xRix::Pack(string(name), &argument);
        xRix::eValue result;
        // The result starts as the error, so a command that leaves it untouched counts as failed
        // and only one that writes a result counts as having run.
        xScript::SetErr(&result);
        EXPECT_EQ(command.Eval(&result, &argument, &argument + 1, nullptr, nullptr), nullptr);
        return xScript::IsErr(result);
    }

    // Errors the engine reports during a test arrive as exceptions, so an unexpected one ends the
    // test.
    xTest::eThrowingHandlerGuard errors;
};

TEST_F(SceneSaves, ASaveUnderAMixedCaseNameLoadsBackUnderItsCapitals)
{
    // Capitals are lowered and the backslash becomes a folder separator, so the save lands in
    // my/game. The load below spells it in capitals and must reach the same folder.
    ASSERT_TRUE(xConsole::SaveGame("My\\Game"));
    EXPECT_EQ(Text("@/save/my/game/info"), "\"map1:mis\"");
    for (const char* file : {"@/save/my/game/map.sav", "@/save/my/game/mission.sav", "@/save/my/game/state.sav"})
        EXPECT_TRUE(Exists(file)) << file;
    // The ".new" file is a step on the way to "info" and must be gone once the save is complete.
    EXPECT_FALSE(Exists("@/save/my/game/info.new"));

    // Moves the scene away from the saved location, so that finding "map1:mis" again can only come
    // from the load.
    xScene::eScene::the->Location(xScene::eLocation("elsewhere:none"));
    ASSERT_TRUE(xConsole::LoadGame("MY\\GAME"));
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(ToString(xScene::eScene::the->Location()), "map1:mis");
}

TEST_F(SceneSaves, TheCommandsGiveNoErrorWhenTheyRanAndTheErrorOtherwise)
{
    EXPECT_FALSE(Failed(xConsole::eAtom_g_save(), "slot1"));
    EXPECT_TRUE(Exists("@/save/slot1/info"));
    EXPECT_FALSE(Failed(xConsole::eAtom_g_load(), "slot1"));
    xTest::eConsoleCapture capture;
    EXPECT_TRUE(Failed(xConsole::eAtom_g_load(), "none"));
    const std::string text = capture.Text();
    const size_t first = text.find("Can't load game - \"none\"");
    EXPECT_NE(first, std::string::npos) << text;
    // Searching on from just past the first hit shows that the failure is reported once.
    EXPECT_EQ(text.find("Can't load game", first + 1), std::string::npos) << text;
    // A load that fails on a missing save leaves the running scene in place.
    EXPECT_NE(xScene::eScene::the, nullptr);
    // An "info" that holds no location is no save either.
    ASSERT_TRUE(xIo::xSystem::xPath::Create(Disk("@/save/broken")));
    {
        // The block closes the writer before g_load opens the same file.
        xIo::xSdl::eWriter info(xIo::eResourceName("@/save/broken/info"));
        info << 5;
    }
    capture.Clear();
    EXPECT_TRUE(Failed(xConsole::eAtom_g_load(), "broken"));
    EXPECT_NE(capture.Text().find("Can't load game - \"broken\""), std::string::npos) << capture.Text();
    // Through the console, a number is no name: the converter's warning, nothing saved.
    capture.Clear();
    xConsole::ExecString("g_save 5", nullptr);
    EXPECT_NE(capture.Text().find("type of expr"), std::string::npos) << capture.Text();
    EXPECT_FALSE(Exists("@/save/5"));
}

TEST_F(SceneSaves, NamesThatLeaveTheSaveFolderAreRefusedAndNothingIsWritten)
{
    // Among these are a parent folder, a leading, doubled or trailing slash, a dot, a colon and
    // the empty name. Save and load must both refuse each one.
    for (const char* name : {"../up", "/root", "a//b", "@/x", "a.b", "", "slot/", "c:x"}) {
        xTest::eConsoleCapture capture;
        EXPECT_FALSE(xConsole::SaveGame(name)) << name;
        EXPECT_FALSE(xConsole::LoadGame(name)) << name;
        EXPECT_NE(capture.Text().find("Wrong save name"), std::string::npos) << name;
    }
    EXPECT_FALSE(Exists("@/up"));
    // Refusal comes before any folder is made, so not even the save folder exists. This relies on
    // the destructor's clean-up after earlier tests.
    EXPECT_FALSE(Exists("@/save"));
    string normalised;
    EXPECT_TRUE(xConsole::SaveName("Slot_1\\Auto-2", &normalised));
    EXPECT_EQ(normalised, "slot_1/auto-2");
}

TEST_F(SceneSaves, AFailedSaveOverASaveLeavesTheOldOneWhole)
{
    ASSERT_TRUE(xConsole::SaveGame("slot"));
    const std::string map = Text("@/save/slot/map.sav");
    // If the first save had left no map, the last comparison would hold between two empty strings
    // and prove nothing.
    ASSERT_NE(map, "");
    // With another location in the scene, an "info" written by the failing save would read
    // "other:place".
    xScene::eScene::the->Location(xScene::eLocation("other:place"));
    // The new state file cannot be written: a folder stands in its place.
    ASSERT_TRUE(xIo::xSystem::xPath::Create(Disk("@/save/slot/state.sav.new")));
    EXPECT_FALSE(xConsole::SaveGame("slot"));
    EXPECT_EQ(Text("@/save/slot/info"), "\"map1:mis\"");
    EXPECT_EQ(Text("@/save/slot/map.sav"), map);
}

}  // namespace
