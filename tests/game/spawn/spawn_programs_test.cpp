// Spawn programs: the count range and its draws, the spawn-type choice, the
// properties in their stored order, the collections and the global file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "base/event.h"
#include "game/gamestates/gamestates_application.h"
#include "game/spawn/spawn_global_programs_db.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_type_city_building.h"
#include "game/spawn/spawn_type_unit.h"
#include "io/repository.h"
#include "loombase/randomizer.h"
#include "rix/service.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

// Collects the different counts that 300 draws give under a fixed seed, so that a row's result can
// be repeated. The drawn value starts at -1, which is in no expected set: a call that left it
// unwritten would show up.
std::set<int> Draws(const Game::SpawnProgramData& program)
{
    const xRnd::eSeeded seed(12345);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        int low = -1, high = -1, drawn = -1;
        program.GetCount(low, high, drawn);
        seen.insert(drawn);
    }
    return seen;
}

TEST(SpawnProgramTest, TheCountTextGivesItsBoundsAndDraws)
{
    // A draw leaves the smaller bound out: "2 5" gives 3 to 5. The bounds are kept in the order
    // written, so "5 2" reads as 5 and 2 yet draws the same numbers. A lone "3" has 0 as its
    // second bound and draws 1 to 3. Text that is not wholly numbers gives 0 and 0 with a
    // complaint. The widest range has a span that overflows an int; its lowest value is written as
    // a subtraction because 2147483648 is no int literal.
    const struct {
        const char* text;
        int min, max;
        std::set<int> draws;
        bool complains;
    } rows[] = {
        {"2 5", 2, 5, {3, 4, 5}, false},
        {"4 4", 4, 4, {4}, false},
        {"3", 3, 0, {1, 2, 3}, false},
        {"5 2", 5, 2, {3, 4, 5}, false},
        {"-2147483648 2147483647", -2147483647 - 1, 2147483647, {}, false},
        {"two 5", 0, 0, {0}, true},
        {"2 5x", 0, 0, {0}, true},
    };
    for (const auto& row : rows) {
        // A capture for each row, so that a complaint from one row cannot be counted for the next.
        xTest::eConsoleCapture console;
        Game::SpawnProgramData program;
        program.SetCountText(row.text);
        EXPECT_EQ(program.CountMin(), row.min) << row.text;
        EXPECT_EQ(program.CountMax(), row.max) << row.text;
        const std::set<int> seen = Draws(program);
        // An empty set marks the row whose range is far too wide to list; only the bound checks
        // below apply to it.
        if (!row.draws.empty()) {
            EXPECT_EQ(seen, row.draws) << row.text;
        }
        // The smaller bound comes only when both are the same.
        for (int drawn : seen) {
            // With equal bounds, as in "4 4", that single value is the one that can be drawn, so
            // the strict check has to be skipped.
            if (row.min != row.max) {
                EXPECT_GT(drawn, std::min(row.min, row.max)) << row.text;
            }
            EXPECT_LE(drawn, std::max(row.min, row.max)) << row.text;
        }
        // The comparison works both ways: a bad text must complain and a good one must stay
        // silent.
        EXPECT_EQ(console.Text().find("Error while setting spawn program <count> param. Error message = ") !=
                      std::string::npos,
                  row.complains)
            << row.text << ": " << console.Text();
    }
}

// An empty text is passed over and not read as a count, so the 1 and 6 set before it remain.
TEST(SpawnProgramTest, AnEmptyCountTextKeepsTheBounds)
{
    Game::SpawnProgramData program;
    program.SetCountText("1 6");
    program.SetCountText("");
    EXPECT_EQ(program.CountMin(), 1);
    EXPECT_EQ(program.CountMax(), 6);
}

// A program holds its unit settings and its building settings side by side, and the spawn type
// only picks which of them answers. Both raw ids are therefore set once at the start, and
// switching the type brings up the other without losing either.
TEST(SpawnProgramTest, TheSpawnTypeChoosesUnitsBuildingsOrNothing)
{
    Game::SpawnProgramData program;
    program.UnitType()->raw = xEntity::xRaw::eId("goblin");
    program.BuildingType()->raw = xEntity::xRaw::eId("farm");
    // No type has been set yet: a new program spawns units.
    EXPECT_EQ(program.CurrentType(), program.UnitType());
    EXPECT_EQ(program.SpawnedRawId().Text(), "goblin");
    EXPECT_TRUE(program.HasPostSpawn());
    // No prerequisite is listed for the units, so there is no entity needed for the check.
    EXPECT_TRUE(program.CanSpawn(nullptr));
    program.SetSpawnType(Game::SpawnProgramData::TypeIndexOf("buildings"));
    EXPECT_EQ(program.CurrentType(), program.BuildingType());
    EXPECT_EQ(program.SpawnedRawId().Text(), "farm");
    EXPECT_FALSE(program.HasPostSpawn());
    // An unknown name gives the index -1, which the program accepts as "no type". Everything that
    // depends on the type must then cope with having none: a null type, an empty name, an invalid
    // raw id, no post-spawn and no spawning.
    program.SetSpawnType(Game::SpawnProgramData::TypeIndexOf("ships"));
    EXPECT_EQ(program.SpawnType(), -1);
    EXPECT_EQ(program.CurrentType(), nullptr);
    EXPECT_STREQ(Game::SpawnProgramData::TypeName(-1), "");
    EXPECT_FALSE(program.SpawnedRawId().Valid());
    EXPECT_FALSE(program.HasPostSpawn());
    EXPECT_FALSE(program.CanSpawn(nullptr));
    EXPECT_EQ(program.SpawnForLair(nullptr), nullptr);
}

// Positions of the keys in the text, which must rise.
void ExpectInOrder(const std::string& text, std::initializer_list<const char*> keys)
{
    size_t last = 0;
    for (const char* key : keys) {
        // The search starts at the last key found and not behind it, so a key that begins with the
        // one before it, as "postspawn_i" does after "postspawn", may be found at the same place.
        // Keys that come twice, such as "raw", need another key between them to move the search
        // on.
        const size_t at = text.find(key, last);
        // A fatal check leaves only this helper; the test that called it runs on.
        ASSERT_NE(at, std::string::npos) << key << " in " << text;
        last = at;
    }
}

// The farms get a value in each of their common settings and the wolves only a few, so that the
// reloaded programs show both what was written and what was left alone. The order matters as well:
// the settings of the chosen type stand between the spawn type and the common ones.
TEST(SpawnProgramTest, ThePropertiesAreStoredInTheirOrderAndLoadAgain)
{
    Game::SpawnProgramCollectionBase programs;
    Game::SpawnProgram* farms = programs.CreateItem("Farms");
    ASSERT_NE(farms, nullptr);
    farms->SetSpawnType(Game::SpawnProgramData::kBuildings);
    farms->BuildingType()->raw = xEntity::xRaw::eId("farm");
    farms->BuildingType()->randomTurn = 30.0f;
    farms->gold = 25.0f;
    farms->SetCountText("2 5");
    farms->spawnTime = 4.0f;
    farms->maxCount = 7;
    farms->firstWave = true;
    Game::SpawnProgram* wolves = programs.CreateItem("wolves");
    wolves->UnitType()->raw = xEntity::xRaw::eId("wolf");
    // Post-spawn is on by default, so only a false that comes back proves that the setting was
    // stored and read.
    wolves->UnitType()->postSpawn = false;
    const std::string text = xTest::Written([&](auto& w) { xRix::xService::Store(&programs, w); }, 4096);
    // "wolves" comes after the last key of the farms; the second "spawn type" and "raw" can
    // therefore only be found in the wolves' own block.
    ExpectInOrder(text, {"farms", "spawn type", "buildings", "raw", "Rand turn", "Nationality", "Remoutness",
                         "gold", "count", "spawn time", "max count", "First wave", "wolves", "spawn type", "units",
                         "raw", "AI task", "postspawn", "postspawn_i"});

    Game::SpawnProgramCollectionBase loaded;
    xTest::eTextReader reader(text);
    xRix::xService::Load(&loaded, reader.reader);
    ASSERT_EQ(loaded.Count(), 2);
    // Created as "Farms", stored as "farms" and found as "FARMS": the id is kept in lower case and
    // the lookup ignores case.
    const Game::SpawnProgram* again = loaded.Find("FARMS");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SpawnType(), Game::SpawnProgramData::kBuildings);
    EXPECT_EQ(again->SpawnedRawId().Text(), "farm");
    EXPECT_EQ(again->BuildingType()->randomTurn, 30.0f);
    EXPECT_EQ(again->gold, 25.0f);
    // The count must return both as its text and as the two bounds read from it.
    EXPECT_EQ(again->CountText(), "2 5");
    EXPECT_EQ(again->CountMin(), 2);
    EXPECT_EQ(again->CountMax(), 5);
    EXPECT_EQ(again->spawnTime, 4.0f);
    EXPECT_EQ(again->maxCount, 7);
    EXPECT_TRUE(again->firstWave);
    const Game::SpawnProgram* pack = loaded.Find("wolves");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->SpawnType(), Game::SpawnProgramData::kUnits);
    EXPECT_EQ(pack->SpawnedRawId().Text(), "wolf");
    EXPECT_FALSE(pack->HasPostSpawn());
}

// Ids are put in lower case when an item is created and when it is renamed, so names that differ
// only in case collide. Creating a second "raiders" gives null and leaves the first program in
// place.
TEST(SpawnProgramTest, ProgramsAreFoundByTheirIdsWhateverTheCase)
{
    Game::SpawnProgramCollectionBase programs;
    Game::SpawnProgram* raiders = programs.CreateItem("Raiders");
    ASSERT_NE(raiders, nullptr);
    EXPECT_EQ(programs.CreateItem("raiders"), nullptr);
    EXPECT_EQ(programs.Find("RAIDERS"), raiders);
    EXPECT_EQ(programs.Find("wolves"), nullptr);
    EXPECT_EQ(programs.NameOf(raiders), "raiders");
    programs.Item_Name(raiders, "Wolves");
    EXPECT_EQ(programs.Find("wolves"), raiders);
    // The collection owns its programs: clearing it destroys them, and a soft link then reads null
    // where the plain pointer would dangle.
    eSoftLink<Game::SpawnProgram> link = raiders;
    programs.Clear();
    EXPECT_EQ(link.Get(), nullptr);

    // Blocks whose names differ only in case are one program, at the first
    // load as at every later one.
    xTest::eTextReader reader("{wolves {gold 5}} {Wolves {\"max count\" 3}}");
    // The second block adds to the program the first one made: gold 5 comes from "wolves" and the
    // maximum 3 from "Wolves", and the count stays at 1.
    xRix::xService::Load(&programs, reader.reader);
    ASSERT_EQ(programs.Count(), 1);
    EXPECT_EQ(programs.Find("wolves")->gold, 5.0f);
    EXPECT_EQ(programs.Find("wolves")->maxCount, 3);
}

// Counts the announcements that programs were loaded. It signs up for the event in its
// constructor, so it has to exist before the load it is to see.
class LoadCounter : public eEventable {
public:
    LoadCounter() { SetHandler(Game::SpawnProgramCollectionBase::kProgramsLoaded); }
    void HandleEvent(eEvent&) override { ++count; }
    int count = 0;
};

TEST(SpawnProgramTest, TheMissionCollectionAnnouncesItsLoad)
{
    // The mission's collection is asked for only once a scene stands, and the test stops if there
    // is none.
    ExtenderScene scene;
    Game::SpawnProgramCollection* programs = Game::SpawnProgramCollection::Get();
    ASSERT_NE(programs, nullptr);
    EXPECT_EQ(programs->StorePlace(), xScene::ESP_Mission);
    LoadCounter loads;
    // After the C++ escapes the text holds Units and Wolf parted by two backslashes; the raw id
    // comes out in lower case with one forward slash.
    xTest::eTextReader reader("{\"Wolves\" {\"spawn type\" \"units\"} {raw \"Units\\\\Wolf\"} {\"max count\" 3}}");
    programs->LoadFrom(reader.reader, xScene::ESP_Mission);
    EXPECT_EQ(loads.count, 1);
    const Game::SpawnProgram* wolves = programs->Find("wolves");
    ASSERT_NE(wolves, nullptr);
    EXPECT_EQ(wolves->maxCount, 3);
    // The prototype's name reads as names from files do.
    EXPECT_EQ(wolves->SpawnedRawId().Text(), "units/wolf");
}

// The global file in a mounted folder, read into the application's
// database, which is emptied again after each test.
class GlobalProgramsTest : public RepositoryTest {
protected:
    // Lays out a small game folder and mounts it as the root. The settings file's real path is
    // kept so that its content can be checked on the disk. The otherwise useless Readme brings the
    // folder Map/Test into being, where the mission will be stored.
    GlobalProgramsTest()
    {
        file = Write("d/GameData/Spawn/Global_Spawn_Settings.set",
                     "{\"wolves\" {\"spawn type\" \"units\"} {\"max count\" 3}}\n");
        Write("d/Map/Test/Readme", "");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }
    // The database belongs to the application and outlives the test; programs left in it would
    // turn up in the tests that follow.
    ~GlobalProgramsTest() override { Global().Clear(); }

    static constexpr const char* kMission = "/map/test/mission.mi";

    // The scene's mission stored as the editor and a game save store it.
    static void StoreMission()
    {
        xScene::eManager store(xScene::eManager::M_STORE);
        store.MissionFile(xIo::eResourceName(kMission));
        store.Process();
    }
    static Game::GlobalSpawnProgramsDB& Global() { return Game::Application::Instance().GetGlobalSpawnPrograms(); }
    std::string OnDisk() const
    {
        // Reads the file directly and not through the repository, so that the checks see what is
        // really on the disk.
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string file;
};

// The same store is run twice and only the game mode differs. In game mode it is a save, and the
// global file must stay as it was; outside it is the editor's store, which writes the global
// programs back.
TEST_F(GlobalProgramsTest, TheEditorsMissionStoreRewritesTheFileAndAGameSaveDoesNot)
{
    Global().Load();
    ASSERT_NE(Global().Find("wolves"), nullptr);
    // Changed in memory only, so the file still holds 3 until a store rewrites it.
    Global().Find("wolves")->maxCount = 9;
    ExtenderScene scene;
    Game::SpawnProgramCollection::Get()->CreateItem("Raiders")->maxCount = 5;
    scene.scene.GameMode(true);
    const std::string before = OnDisk();
    StoreMission();
    EXPECT_EQ(OnDisk(), before);
    scene.scene.GameMode(false);
    StoreMission();
    const std::string after = OnDisk();
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("\"max count\" 9"), std::string::npos) << after;
    // The two collections must not mix: the mission's raiders stay out of the global file, and the
    // global wolves stay out of the mission.
    EXPECT_EQ(after.find("raiders"), std::string::npos) << after;
    // The mission holds its own programs.
    const std::string mission = Read(xIo::eResourceName(kMission));
    EXPECT_NE(mission.find("helper/spawn_program_collection"), std::string::npos) << mission;
    EXPECT_NE(mission.find("raiders"), std::string::npos) << mission;
    EXPECT_EQ(mission.find("wolves"), std::string::npos) << mission;

    // What was written reads back.
    Global().Clear();
    // The database was emptied just before, so the 9 found below can only come from the file.
    Global().Load();
    ASSERT_NE(Global().Find("wolves"), nullptr);
    EXPECT_EQ(Global().Find("wolves")->maxCount, 9);
}

// A directory is put where the store wants its temporary file, which makes the store fail before
// it touches the real one. The caller gets false, one report is made, and the old text is still
// there in full.
TEST_F(GlobalProgramsTest, AFailedStoreIsReportedAndLeavesTheFileAsItWas)
{
    Global().Load();
    const std::string before = OnDisk();
    // The new file cannot be made beside the old one.
    std::filesystem::create_directory(file + ".tmp");
    ReportRecorder reports;
    EXPECT_FALSE(Global().Store());
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines.front().find("Can not store global spawn settings"), std::string::npos);
    EXPECT_EQ(OnDisk(), before);
}

// No folder is mounted here and the database is a local one, so nothing needs to be emptied
// afterwards. A missing file is no failure: the load returns with a message on the console and no
// programs.
TEST(GlobalProgramsMissingTest, AMissingFileLeavesTheDatabaseEmpty)
{
    Game::GlobalSpawnProgramsDB global;
    xTest::eConsoleCapture console;
    global.Load();
    EXPECT_EQ(global.Count(), 0);
    EXPECT_NE(console.Text().find("Can not find gloabla spawn settings. File /gameData/spawn/global_spawn_settings.set "
                                  "not exist. Global spawnSettings is NULL"),
              std::string::npos)
        << console.Text();
}

}  // namespace
