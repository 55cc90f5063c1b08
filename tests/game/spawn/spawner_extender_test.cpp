// The spawner extender: executors made on the first game quant and again
// when a program is lost, nothing during the first construction, one last
// group at the owner's death, what the interface is shown, the stored block
// with its older keys, and the console dump.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/console.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_name.h"
#include "game/extenders/extenders_codes.h"
#include "game/gamestates/gamestates_application.h"
#include "game/spawn/spawn_global_programs_db.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/spawn/spawn_spawner_browse.h"
#include "loombase/console_script.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_api.h"
#include "scene/scene/scene.h"
#include "script/atom.h"
#include "script/base.h"
#include "spawner_support.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::SpawnerExtender;

// The living units of the kind in the scene.
int Units(const char* raw = SpawnerWorld::kUnit)
{
    int count = 0;
    // An entity marked for deletion can still be in the scene's list, so it is left out of the
    // count.
    for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity->RawId() == xEntity::xRaw::eId(raw) && !entity->Deleting())
            ++count;
    return count;
}

// The spawner's block as text, so that two spawners can be compared by what they store.
std::string Stored(const SpawnerExtender& spawner)
{
    return xTest::Written([&](auto& w) { spawner.Store(w, nullptr); }, 1024);
}

// Loads the block into a spawner that already exists; nothing but the load itself is run, and no
// quant passes.
void Read(SpawnerExtender& spawner, const std::string& text)
{
    xTest::eTextReader in(text);
    spawner.Load(in.reader);
}

// Takes the program out of the list first, so that the list holds no pointer to it once it is
// deleted. The caller's pointer must not be used afterwards.
void Remove(Game::SpawnProgramCollectionBase& collection, Game::SpawnProgram* program)
{
    auto& items = collection.Items();
    std::erase(items, program);
    collection.Item_Delete(program);
}

// The global database emptied again after the test.
struct GlobalPrograms {
    // The database is the application's and outlives the test. The destructor empties it even when
    // a fatal check ends the test early.
    ~GlobalPrograms() { Get().Clear(); }
    static Game::GlobalSpawnProgramsDB& Get() { return Game::Application::Instance().GetGlobalSpawnPrograms(); }
};

// The program is there and would send a group at each step of 40, but the spawner does not name
// it. Programs are never taken up by themselves.
TEST(SpawnerExtenderTest, AnEmptyTextMakesNoExecutorAndSpawnsNothing)
{
    SpawnerWorld world;
    world.Program("wolves", "2 2", 0.04f, 16, true);
    xEntity::eEntity* den = world.Lair();
    for (int i = 0; i < 5; ++i)
        world.Step(40);
    EXPECT_TRUE(SpawnerWorld::Spawner(den)->GetExecutors().empty());
    EXPECT_TRUE(SpawnerWorld::Spawner(den)->GetGlobalExecutors().empty());
    EXPECT_EQ(Units(), 0);
}

// The period of 100 is far longer than the test, so each unit counted here comes from a first
// wave. That makes the number of units tell how many executors have had their first quant.
TEST(SpawnerExtenderTest, TheExecutorsComeAtTheFirstGameQuantAndAgainWhenAProgramIsLost)
{
    SpawnerWorld world;
    world.Program("wolves", "1 1", 100.0f, 16, true);
    Game::SpawnProgram* bears = world.Program("bears", "1 1", 100.0f, 16, true);
    xEntity::eEntity* den = world.Lair();
    SpawnerExtender* spawner = SpawnerWorld::Spawner(den);
    // Loading the names alone makes no executors; they wait for the first quant in game mode.
    Read(*spawner, "{spawn_progs \"wolves nobody bears\"}\n");
    EXPECT_TRUE(spawner->GetExecutors().empty());
    // Outside game mode nothing runs.
    world.scene.scene.GameMode(false);
    world.Step(40);
    EXPECT_TRUE(spawner->GetExecutors().empty());
    world.scene.scene.GameMode(true);
    world.Step(40);
    ASSERT_EQ(spawner->GetExecutors().size(), 3u);
    // A name without a program keeps its place as a null executor, so the executors stay in step
    // with the names. Whoever walks the list must expect null.
    EXPECT_EQ(spawner->GetExecutors()[1], nullptr);
    EXPECT_STREQ(spawner->GetExecutors()[2]->ClassName(), "LairSpawnProgramExecutor");
    // Made and run within the same quant: one wolf and one bear.
    EXPECT_EQ(Units(), 2);

    const Game::SpawnProgramExecutor* wolves = spawner->GetExecutors()[0].get();
    Remove(*SpawnerWorld::Programs(), bears);
    world.Step(40);
    ASSERT_EQ(spawner->GetExecutors().size(), 3u);
    // Losing one program rebuilds the whole list, so the wolves get a new executor too although
    // their program is still there.
    EXPECT_NE(spawner->GetExecutors()[0].get(), wolves);
    EXPECT_EQ(spawner->GetExecutors()[2], nullptr);
    // The new wolves' executor waits for its own first quant.
    EXPECT_EQ(Units(), 2);
    // The new executor knows nothing of the old one's first wave and sends its own: 2 + 1 = 3.
    world.Step(40);
    EXPECT_EQ(Units(), 3);
}

// Pieces still waiting to be built mean that the first construction is going on. The spawner is
// held back for as long as there are such pieces.
TEST(SpawnerExtenderTest, NothingIsSpawnedDuringTheFirstConstruction)
{
    SpawnerWorld world;
    world.Program("wolves", "1 1", 0.04f, 16, true);
    xEntity::eEntity* den = world.Lair({"building", "spawner_extender"});
    auto* building = Game::Extender<Game::Building>(den);
    xEntity::eEntity* piece = world.scene.Entity({});
    building->toBuildPieces.Insert(piece);
    // Setting the names makes the executors at once, unlike a load, so what keeps them from
    // spawning here is the construction alone.
    SpawnerWorld::Spawner(den)->SetSpawnPrograms("wolves");
    for (int i = 0; i < 3; ++i)
        world.Step(40);
    EXPECT_EQ(Units(), 0);
    building->toBuildPieces.Clear();
    world.Step(40);
    // The three quants that went by are not made up for: one group comes, not four.
    EXPECT_EQ(Units(), 1);
}

// The spawner must look at its owner anew in each quant, since the building can come, change and
// go while the spawner lives. One unit is due at each step, so the count stands still exactly in
// the steps during construction: 1, 1, 2, 2, 3.
TEST(SpawnerExtenderTest, AConstructionBegunOrEndedCountsFromTheNextQuant)
{
    SpawnerWorld world;
    world.Program("wolves", "1 1", 0.04f, 16, true);
    xEntity::eEntity* den = world.Lair();
    SpawnerWorld::Spawner(den)->SetSpawnPrograms("wolves");
    world.Step(40);
    EXPECT_EQ(Units(), 1);
    // The lair becomes a building in its first construction.
    auto* building = static_cast<Game::Building*>(den->ExtenderCreate("building"));
    building->toBuildPieces.Insert(world.scene.Entity({}));
    world.Step(40);
    EXPECT_EQ(Units(), 1);
    building->toBuildPieces.Clear();
    world.Step(40);
    EXPECT_EQ(Units(), 2);
    building->toBuildPieces.Insert(world.scene.Entity({}));
    world.Step(40);
    EXPECT_EQ(Units(), 2);
    // Without the building it is a lair again.
    den->Extenders()->Remove(building);
    world.Step(40);
    EXPECT_EQ(Units(), 3);
}

// The executors follow the program itself and not merely its id. A new program under the old id,
// or the old program under a new id, both count as a loss and lead to a rebuild at the next quant.
TEST(SpawnerExtenderTest, AProgramRemovedReplacedOrRenamedIsFoundAgainAtTheNextQuant)
{
    SpawnerWorld world;
    Game::SpawnProgram* wolves = world.Program("wolves", "1 1", 0.04f, 16, true);
    xEntity::eEntity* den = world.Lair();
    SpawnerExtender* spawner = SpawnerWorld::Spawner(den);
    spawner->SetSpawnPrograms("wolves");
    world.Step(40);
    EXPECT_EQ(Units(), 1);
    // Replaced by another of the same id: a new executor of the new one,
    // which waits for its own first quant.
    Remove(*SpawnerWorld::Programs(), wolves);
    // The same id with groups of three, so that the count tells which of the two programs spawned.
    Game::SpawnProgram* pack = world.Program("wolves", "3 3", 0.04f, 16, true);
    world.Step(40);
    ASSERT_EQ(spawner->GetExecutors().size(), 1u);
    ASSERT_NE(spawner->GetExecutors()[0], nullptr);
    EXPECT_EQ(spawner->GetExecutors()[0]->Program(), pack);
    // This quant was spent on rebuilding the list, so the count is unchanged; the next one brings
    // the new group, 1 + 3 = 4.
    EXPECT_EQ(Units(), 1);
    world.Step(40);
    EXPECT_EQ(Units(), 4);
    // Renamed: no program of the id is left.
    SpawnerWorld::Programs()->Item_Name(pack, "hounds");
    world.Step(40);
    ASSERT_EQ(spawner->GetExecutors().size(), 1u);
    EXPECT_EQ(spawner->GetExecutors()[0], nullptr);
    // One more quant shows that the null executor is passed over and that the renamed program
    // sends nothing.
    world.Step(40);
    EXPECT_EQ(Units(), 4);
}

// The maximum counts 3, 5 and 7 tell the programs apart, since the last group is as large as the
// maximum of the one executor drawn. A 7 would mean that a program without post-spawn took part,
// and an 8 that two executors spawned together.
TEST(SpawnerExtenderTest, ADestroyedLairSpawnsTheGroupOfExactlyOneExecutor)
{
    SpawnerWorld world;
    world.Program("few", "1 1", 100.0f, 3);
    world.Program("many", "1 1", 100.0f, 5);
    Game::SpawnProgram* none = world.Program("none", "1 1", 100.0f, 7);
    none->UnitType()->postSpawn = false;
    std::vector<int> groups;
    // The executor is drawn at random, so one lair could show only one of the two; several lairs
    // are needed to see both.
    for (int i = 0; i < 8; ++i) {
        xEntity::eEntity* den = world.Lair();
        SpawnerWorld::Spawner(den)->SetSpawnPrograms("few none many");
        // The groups of the earlier lairs stay in the scene, so only the difference belongs to
        // this one.
        const int before = Units();
        // The death notice is sent straight to the lair with no quant run before it. The executors
        // were made when the names were set, so they are ready for it.
        Game::NC_HealthZero(nullptr, 0.0f).Send(den);
        groups.push_back(Units() - before);
        EXPECT_TRUE(groups.back() == 3 || groups.back() == 5) << groups.back();
    }
    // Both were drawn.
    EXPECT_NE(std::find(groups.begin(), groups.end(), 3), groups.end());
    EXPECT_NE(std::find(groups.begin(), groups.end(), 5), groups.end());
    // Without a post-spawning executor: nothing.
    xEntity::eEntity* quiet = world.Lair();
    SpawnerWorld::Spawner(quiet)->SetSpawnPrograms("none");
    const int before = Units();
    Game::NC_HealthZero(nullptr, 0.0f).Send(quiet);
    EXPECT_EQ(Units(), before);
}

// Four names lead to two entries. The name without a program has no executor to show, and the
// barred program fails its prerequisite and is left out. The mission's executors come before the
// global ones.
TEST(SpawnerExtenderTest, TheInterfaceIsShownWhatEachExecutorMaySpawn)
{
    SpawnerWorld world;
    GlobalPrograms global;
    world.Program("wolves", "2 2", 100.0f, 6, true);
    Game::SpawnProgram* barred = world.Program("barred", "1 1", 100.0f, 4);
    // The city value 0 lies below the range.
    barred->UnitType()->prerequisites.SetList("city_value");
    // Index 0 is the city value, one of the kinds with a range. The cast is not checked, so the
    // index and the class must agree.
    static_cast<Game::RangeSpawnProgramPrerequsity*>(barred->UnitType()->prerequisites.Prerequsity(0))->min = 1;
    auto* ghosts = global.Get().CreateItem("ghosts");
    ghosts->SetSpawnType(Game::SpawnProgramData::kUnits);
    ghosts->UnitType()->raw = xEntity::xRaw::eId("ghost");
    ghosts->maxCount = 9;
    xEntity::eEntity* den = world.Lair();
    SpawnerExtender* spawner = SpawnerWorld::Spawner(den);
    spawner->SetSpawnPrograms("wolves nobody barred");
    spawner->SetGlobalSpawnPrograms("ghosts");
    world.Step(40);
    // The list is handed over with an old entry in it, which must be gone afterwards: the call
    // replaces the content and does not add to it.
    std::vector<SpawnerExtender::SpawnInfo> info{{"stale", 1, 1}};
    spawner->GetSpawnInfo(info);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].rawId, SpawnerWorld::kUnit);
    // Two of the wolves' first wave are alive out of at most six.
    EXPECT_EQ(info[0].alive, 2);
    EXPECT_EQ(info[0].max, 6);
    EXPECT_EQ(info[1].rawId, "ghost");
    EXPECT_EQ(info[1].alive, 0);
    EXPECT_EQ(info[1].max, 9);
}

// The class of an executor follows from the type of its program, lair for units and city for
// buildings. One of each is used, so that the load has to make the right class from the stored
// name.
TEST(SpawnerExtenderTest, StoreThenLoadKeepsEachExecutorsClassIdAndState)
{
    SpawnerWorld world;
    GlobalPrograms global;
    world.Program("wolves", "2 2", 100.0f, 16, true);
    auto* farms = global.Get().CreateItem("farms");
    farms->SetSpawnType(Game::SpawnProgramData::kBuildings);
    xEntity::eEntity* den = world.Lair();
    SpawnerExtender* spawner = SpawnerWorld::Spawner(den);
    spawner->SetSpawnPrograms("wolves nobody");
    spawner->SetGlobalSpawnPrograms("farms");
    world.Step(40);
    ASSERT_EQ(Units(), 2);
    const std::string text = Stored(*spawner);

    // This spawner has no owner and no quant is run, so what it holds comes from the text alone.
    SpawnerExtender read;
    Read(read, text);
    EXPECT_EQ(read.SpawnPrograms(), "wolves nobody");
    EXPECT_EQ(read.GlobalSpawnPrograms(), "farms");
    // The null executor is not stored.
    ASSERT_EQ(read.GetExecutors().size(), 1u);
    ASSERT_EQ(read.GetGlobalExecutors().size(), 1u);
    EXPECT_STREQ(read.GetExecutors()[0]->ClassName(), "LairSpawnProgramExecutor");
    EXPECT_EQ(read.GetExecutors()[0]->ProgramId(), eTag("wolves"));
    EXPECT_EQ(read.GetExecutors()[0]->Program(), SpawnerWorld::Programs()->Find("wolves"));
    // The two living wolves must be known after the load too, or the spawner would count from zero
    // and exceed its maximum.
    EXPECT_EQ(read.GetExecutors()[0]->AliveCount(), 2);
    EXPECT_STREQ(read.GetGlobalExecutors()[0]->ClassName(), "CitySpawnProgramExecutor");
    EXPECT_EQ(read.GetGlobalExecutors()[0]->Program(), farms);
    // Storing what was loaded gives the same text, so nothing of the state was dropped or altered
    // on the way.
    EXPECT_EQ(Stored(read), text);

    // A class no one knows is reported and passed over; the older blocks
    // make a lair executor, and one of the global program without a name.
    global.Get().CreateItem("")->SetSpawnType(Game::SpawnProgramData::kUnits);
    ReportRecorder reports;
    SpawnerExtender older;
    // Four blocks, of which two yield an executor. The unknown class costs only its own block, and
    // the reading goes on behind it.
    Read(older, "{sp_executor \"wolves\" \"CaveSpawnProgramExecutor\" {first_execute 0}}\n"
                "{executor {first_execute 0}}\n{global_executor {first_execute 0}}\n{prog_id \"x\"}\n");
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Class CaveSpawnProgramExecutor not found"), std::string::npos)
        << reports.lines[0];
    ASSERT_EQ(older.GetExecutors().size(), 1u);
    EXPECT_STREQ(older.GetExecutors()[0]->ClassName(), "LairSpawnProgramExecutor");
    // The older block names no program, so its executor has an empty id.
    EXPECT_EQ(older.GetExecutors()[0]->ProgramId(), eTag());
    ASSERT_EQ(older.GetGlobalExecutors().size(), 1u);
}

// The second lair is not of the kind "den" and must not appear, so one spawner accounts for all
// five lines. Its second name has no program, and the null executor gets no line.
TEST(SpawnerExtenderTest, TheDumpListsTheSpawnersOfTheKind)
{
    SpawnerWorld world;
    world.Program("wolves", "1 1", 100.0f);
    xEntity::eEntity* den = world.Lair();
    den->RawId(xEntity::xRaw::eId("den"));
    SpawnerWorld::Spawner(den)->SetSpawnPrograms("wolves nobody");
    world.Lair();
    xTest::eConsoleCapture console;
    std::unique_ptr<xScript::eAtom> dump(SpawnerExtender::MakeDumpCommand());
    xRix::eValue argument;
    xRix::Pack(string("den"), &argument);
    // The arguments are given as a range from first to one past the last, here the one kind.
    dump->Eval(nullptr, &argument, &argument + 1, nullptr, nullptr);
    const auto lines = console.Lines();
    ASSERT_EQ(lines.size(), 5u) << console.Text();
    // A search from the end that may only match at position 0 tests for a prefix; what follows
    // describes the entity and is left open.
    EXPECT_EQ(lines[0].rfind("Spawner extender dump for entity: entity{", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "Spawn progs names: wolves nobody\n");
    EXPECT_EQ(lines[2], "Global Spawn progs: \n");
    EXPECT_EQ(lines[3], "sp_executor{program id = wolves, name = LairSpawnProgramExecutor}\n");
    EXPECT_EQ(lines[4], std::string(82, '=') + "\n");
    // The command must also be registered under its name, since the test made its own copy and did
    // not go through the console.
    EXPECT_NE(xConsole::StaticBase().AtomFind("vhDumpSpawnerExtender"), nullptr);
}

// Covers both halves of the editor's work: setting a list of names by its property, and filling
// the choices offered for it. Mission programs and global ones are offered apart.
TEST(SpawnerExtenderTest, TheEditorSetsTheListsAndBrowsesTheNames)
{
    SpawnerWorld world;
    GlobalPrograms global;
    world.Program("wolves", "1 1", 100.0f);
    world.Program("bears", "1 1", 100.0f);
    global.Get().CreateItem("ghosts");
    xEntity::eEntity* den = world.Lair({"test_building", "name", "spawner_extender"});
    Game::Extender<Game::NameExtender>(den)->SetName("north_den", false);
    Game::BuildingObserver::Get()->Add(den);
    // This building is observed and has a name extender but no spawner, so it must be missing from
    // the choices below.
    Game::BuildingObserver::Get()->Add(world.Lair({"test_building", "name"}));
    SpawnerExtender* spawner = SpawnerWorld::Spawner(den);
    xRix::eValue names;
    xRix::Pack(string("bears wolves"), &names);
    ASSERT_TRUE(xRix::xService::Set(spawner, "Spawn prog", names, &typeid(string)));
    EXPECT_EQ(spawner->SpawnPrograms(), "bears wolves");
    // No quant has run: setting the property makes the executors at once, in the order of the
    // text.
    ASSERT_EQ(spawner->GetExecutors().size(), 2u);
    EXPECT_EQ(spawner->GetExecutors()[0]->ProgramId(), eTag("bears"));
    xRix::Pack(string("ghosts"), &names);
    ASSERT_TRUE(xRix::xService::Set(spawner, "Global prog", names, &typeid(string)));
    ASSERT_EQ(spawner->GetGlobalExecutors().size(), 1u);

    xRix::eBrowseItems mission;
    Game::GetSpawnProgramNames(mission, nullptr, xRix::eItemsDefault);
    // The choices come in the order in which the programs were created, not in the order the
    // spawner names them.
    EXPECT_EQ(mission.items, (strings{"wolves", "bears"}));
    xRix::eBrowseItems globals;
    Game::GetGlobalSpawnProgramNames(globals, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(globals.items, strings{"ghosts"});
    // Only the observed building that spawns, by its name.
    xRix::eBrowseItems spawners;
    Game::TriggerSystem::GetEntitySpawners(spawners, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(spawners.items, strings{"north_den"});
}

}  // namespace
