// The scene manager: the order of a load and its events, the store's
// events, one manager at a time, refused locations, and its answers about
// the scene it keeps.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "base/event_value.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "quant_frames.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_quant_control.h"
#include "support/scene_map_fixture.h"
#include "support/console_capture.h"
#include "support/scene_runner.h"
#include "support/throwing_handler.h"

namespace {

using xScene::eLocation;
using xScene::eManager;

// The ids of the events heard, with the value 13077 carries.
class eHeard : public eEventable {
public:
    explicit eHeard(std::initializer_list<uint32_t> ids)
    {
        for (uint32_t id : ids)
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override
    {
        std::string name = std::to_string(static_cast<uint32_t>(event));
        // The cast fits this event alone, whose data holds an int: 13077 sent with 0 is noted as
        // "13077:0".
        if (event == xScene::EVENT_LOAD_PLACES)
            name += ":" + std::to_string(*static_cast<const eEventValue<int>*>(event.Data())->value);
        // Both store events carry eMapStoreData. A rename is noted as ":" and the old name,
        // anything else as ":-", so the expected lists tell the two apart.
        if (event == xScene::EVENT_MAP_STORE_BEGIN || event == xScene::EVENT_MAP_STORE_END) {
            const auto* data = static_cast<const xScene::eMapStoreData*>(event.Data());
            name += data->renamed ? string(":") + data->previous : ":-";
        }
        heard.push_back(name);
    }
    std::vector<std::string> heard;
};

// Runs the function and keeps its error text up to the first line break. With no break find gives
// npos, and substr then returns the whole text.
template <class F>
std::string FirstLineOf(F&& function)
{
    const std::string text = xTest::ErrorTextOf(function);
    return text.substr(0, text.find('\n'));
}

class SceneManagerTest : public xTest::eMapFixture {
protected:
    // The files are mounted before each test body runs; several tests that add files of their own
    // call Mount again before loading them.
    SceneManagerTest() { Mount(); }
};

TEST_F(SceneManagerTest, ALoadInGameModeRunsInItsOrderUpToTheFirstQuant)
{
    eHeard events({13056, 13077, 13060, 13061, 13062, 13085, 13086, 13064, 13065});
    eManager manager(eManager::M_GAME_MODE);
    // The manager counts as the working one from its construction, before Prepare has named
    // anything to load.
    EXPECT_EQ(xScene::WorkingManager(), &manager);
    manager.Prepare(eLocation("Map1:Mis"));
    // M_GAME_MODE alone was asked for, yet Prepare with a location is enough to make this a load.
    // The mode stays set until Process has done the work, then reads 0.
    EXPECT_EQ(manager.Mode(), 0x31u);
    EXPECT_EQ(manager.MapFile(), "/map/map1/map");
    EXPECT_EQ(manager.MissionFile(), "/map/map1/mis.mi");
    EXPECT_TRUE(manager.Process());
    EXPECT_EQ(manager.Mode(), 0u);
    // 13077 comes twice, with 0 and then 1, both ahead of 13060; 13065 closes the list. The
    // comparison is of the whole sequence, so an extra, missing or moved event fails it.
    EXPECT_EQ(events.heard, (std::vector<std::string>{"13056", "13077:0", "13077:1", "13060", "13061", "13062",
                                                       "13085", "13086", "13064", "13065"}));
    xScene::eScene* scene = xScene::eScene::the;
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->GameMode());
    EXPECT_EQ(ToString(xScene::Origin()), "map1:mis");
    EXPECT_EQ(xScene::TextRoot(), "mission/map1/");
    EXPECT_EQ(xIo::xRepository::CurrentPath(), "");
}

TEST_F(SceneManagerTest, EventsOffSendNoLoadEventsAndAMapAloneReadsNoMission)
{
    eHeard events({13077, 13065});
    {
        // The block ends this manager before the next one is built, as two may not be at work
        // together. The scene it loaded outlives it.
        eManager manager(eManager::M_LOAD | eManager::M_CLOSE_FIRST | eManager::M_NO_EVENTS);
        manager.Prepare(eLocation("Map1"));
        EXPECT_EQ(manager.MissionFile(), "");
        EXPECT_TRUE(manager.Process());
    }
    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(xScene::eScene::the->Entities().size(), 3u);
    EXPECT_FALSE(xScene::eScene::the->GameMode());
    // A later load with events off into game mode still sends 13065.
    eManager again(eManager::M_NO_EVENTS | eManager::M_GAME_MODE);
    again.Prepare(eLocation("Map1:Mis")).Process();
    EXPECT_EQ(events.heard, std::vector<std::string>{"13065"});
}

TEST_F(SceneManagerTest, OnlyOneManagerWorksAndEachMustBeProcessed)
{
    xTest::eThrowingHandlerGuard guard;
    {
        eManager first(eManager::M_STORE);
        // The second manager's constructor throws. C++ runs no destructor for an object whose
        // constructor threw, so the refused manager has no chance to sign off the first.
        EXPECT_EQ(FirstLineOf([] { eManager second(eManager::M_STORE); }),
                  "xScene::eManager already working (scene_manager, 56)");
        // The refused one leaves the first at work.
        EXPECT_EQ(xScene::WorkingManager(), &first);
        // Without this call the end of the block would raise the "not completed" error expected of
        // the unfinished manager below.
        first.Process();
    }
    EXPECT_EQ(xScene::WorkingManager(), nullptr);
    // The constructor succeeds here, as it did for the first manager; the error comes from the
    // destructor when the lambda ends. The working manager is cleared all the same, so a later one
    // can start.
    EXPECT_EQ(FirstLineOf([] { eManager unfinished(eManager::M_STORE); }),
              "xScene::eManager operation was not completed (scene_manager, 47)");
    EXPECT_EQ(xScene::WorkingManager(), nullptr);
}

TEST_F(SceneManagerTest, AStoreSendsItsEventsForMapAndMissionOnly)
{
    // The stores below need a scene to write, so one is loaded first, with its events off.
    eManager(eManager::M_NO_EVENTS).Prepare(eLocation("Map1:Mis")).Process();
    struct eCase {
        uint8_t mode;
        const char* map;
        const char* mission;
        const char* state;
        const char* previous;
        std::vector<std::string> heard;
    };
    // A previous map name makes the store a rename, which both map events report: "oldmap" gives
    // "13070:oldmap" and "13071:oldmap". An empty one gives ":-". Without a mission file 13073 and
    // 13074 stay away, and a state file alone sends none of the four.
    const eCase cases[] = {
        {eManager::M_STORE, "/map/map1/map", "/map/map1/mis.mi", "", "", {"13070:-", "13071:-", "13073", "13074"}},
        {eManager::M_STORE, "/map/map1/map", "", "", "oldmap", {"13070:oldmap", "13071:oldmap"}},
        {eManager::M_STORE | eManager::M_NO_EVENTS, "/map/map1/map", "/map/map1/mis.mi", "", "", {}},
        {eManager::M_STORE, "", "", "/map/map1/state.sav", "", {}},
    };
    File("Map/Map1/State.sav", "");
    for (const eCase& c : cases) {
        // Built anew for each case, so that the list starts empty and holds this store's events
        // only.
        eHeard events({13070, 13071, 13073, 13074});
        eManager store(c.mode);
        store.MapFile(c.map);
        store.MissionFile(c.mission);
        store.StateFile(c.state);
        store.PreviousMap(c.previous);
        EXPECT_TRUE(store.Process());
        EXPECT_EQ(events.heard, c.heard) << int(c.mode) << c.map << c.state;
    }
}

TEST_F(SceneManagerTest, LocationsOutsideTheMapAndSaveFoldersAreRefused)
{
    xTest::eThrowingHandlerGuard guard;
    // Being well formed is not enough: "/maps/x/m.mi" parses as a location but lies under /maps/,
    // not /map/. "/map/../x" starts in the right folder and climbs out of it. Backslashes and a
    // drive letter are tried too.
    for (const char* text : {"//etc/passwd", "../../etc", "Map1:../../../etc/x", "map1/../../x", "c:/windows/x",
                             "/etc/x", "/maps/x/m.mi", "Map1:/x", "\\\\server\\share", "/map/../x"}) {
        // Prepare itself refuses, before any scene is made. The temporary manager then goes
        // unprocessed while the error unwinds, and must still leave no working manager behind.
        const std::string first = FirstLineOf([&] { eManager(0).Prepare(eLocation(text)); });
        EXPECT_NE(first.find(": location outside the map and save folders (scene_manager, 120)"), std::string::npos)
            << text << ": " << first;
        EXPECT_EQ(xScene::WorkingManager(), nullptr) << text;
        EXPECT_EQ(xScene::eScene::the, nullptr) << text;
    }
}

TEST_F(SceneManagerTest, AMissingFileFailsTheLoadAndClosesWhatItRead)
{
    xTest::eThrowingHandlerGuard guard;
    {
        eManager load(eManager::M_GAME_MODE);
        // Prepare accepts the name of a mission that does not exist; the error comes only when
        // Process tries to read it.
        load.Prepare(eLocation("Map1:Missing"));
        EXPECT_THROW(load.Process(), xTest::eErrorThrown);
    }
    // A failed load must leave things as if none had begun: no scene, no working manager, no
    // active progress and an empty current path. Anything left over would reach the next load.
    EXPECT_EQ(xScene::eScene::the, nullptr);
    EXPECT_EQ(xScene::WorkingManager(), nullptr);
    EXPECT_FALSE(xScene::io_progress.Active());
    EXPECT_EQ(xIo::xRepository::CurrentPath(), "");
}

TEST_F(SceneManagerTest, TheProgressCountsTheStepsOfCreatingAndClosing)
{
    File("Map/Map1/Empty.sav", "");
    Mount();
    struct eCase {
        bool sceneBefore;
        uint8_t mode;
        float total;
    };
    // Loading into a scene already there takes 5 steps against 9 without one, so making the scene
    // accounts for 4. Closing the old one first gives 11, which is 2 more than starting with none.
    for (const eCase& c : {eCase{false, eManager::M_LOAD, 9}, eCase{true, eManager::M_LOAD, 5},
                           eCase{true, eManager::M_LOAD | eManager::M_CLOSE_FIRST, 11}}) {
        // Loads a scene only if the round before left none.
        if (c.sceneBefore && !xScene::eScene::the)
            eManager(eManager::M_NO_EVENTS).Prepare(eLocation("Map1")).Process();
        if (!c.sceneBefore)
            xScene::Close();
        // M_KEEP_PROGRESS leaves the progress active after Process, so each round has to end it
        // with Complete before the next one counts its own steps.
        eManager load(c.mode | eManager::M_KEEP_PROGRESS | eManager::M_NO_EVENTS);
        load.StateFile("/map/map1/empty.sav");
        load.Prepare();
        // The total is already settled by Prepare, so it is read before Process moves the progress
        // on.
        EXPECT_FLOAT_EQ(xScene::io_progress.Total(), c.total) << int(c.mode) << c.sceneBefore;
        load.Process();
        EXPECT_TRUE(xScene::io_progress.Active());
        xScene::io_progress.Complete();
    }
}

TEST_F(SceneManagerTest, AnswersWithoutAScene)
{
    EXPECT_EQ(xScene::TextRoot(), "");
    EXPECT_EQ(xScene::MapRoot(), "/map/");
    // With no scene the name comes back unchanged, capitals included; likewise the id 5 below
    // stays 5.
    EXPECT_EQ(xScene::PreprocessItem("Units/Any"), "Units/Any");
    EXPECT_EQ(xEntity::Find(xEntity::eEntityId(1)), nullptr);
    EXPECT_EQ(xEntity::Find(xEntity::eActorId(1)), nullptr);
    xEntity::eEntityId id(5);
    xScene::ObjectIdValidate(id);
    EXPECT_EQ(id, xEntity::eEntityId(5));
    // Closing when there is no scene is allowed and does nothing that fails.
    xScene::Close();
}

// The quant length a scene's first quant runs with.
class eFirstQuants : public eEventable {
public:
    eFirstQuants() { SetHandler(xScene::EVENT_QUANT); }
    // Reads the length while the quant's event is being handled, which is the value that quant
    // runs with.
    void HandleEvent(eEvent&) override { deltas.push_back(eQuantImpl::delta); }
    std::vector<float> deltas;
};

TEST_F(SceneManagerTest, EachScenesFirstQuantRunsWithTheStartingLength)
{
    eFirstQuants quants;
    eManager(eManager::M_GAME_MODE | eManager::M_NO_EVENTS).Prepare(eLocation("Map1:Mis")).Process();
    xTest::eQuantFrames frames;
    // A quant of 35 makes the length 0.035, so a second scene that inherited it would show 0.035
    // in place of 0.001.
    frames.Quant(35);
    eManager(eManager::M_GAME_MODE | eManager::M_NO_EVENTS).Prepare(eLocation("Map1:Mis")).Process();
    EXPECT_EQ(quants.deltas, (std::vector<float>{0.001f, 0.035f, 0.001f}));
    // The second scene's clock has counted its own first quant only; nothing of the earlier
    // scene's 35 is carried over.
    EXPECT_EQ(xScene::eQuantControl::Get()->Time(), 1u);
}

// The saved state holds the synchronised generator; a scene without one
// starts from its location's seed.
TEST_F(SceneManagerTest, TheSavedStateCarriesTheSynchronisedGenerator)
{
    // Loads the map with the given seed and state file, an empty name meaning no state, and
    // returns the generator's state and count as the load left them.
    const auto load = [](const char* state, uint32_t seed) {
        eLocation location("Map1:Mis");
        location.Seed(seed);
        eManager manager(eManager::M_NO_EVENTS);
        manager.StateFile(state);
        manager.Prepare(location).Process();
        return std::pair(xRnd::synced.state, xRnd::synced.count);
    };
    File("Map/Map1/Old.sav", "{\"t.ground\" 7}\n");
    File("Map/Map1/Empty.sav", "{\"quant_control\"\n}\n");
    File("Map/Map1/Game.sav", "");
    Mount();
    // Values that no case expects, so a load that left the generator alone would be noticed.
    xRnd::synced = {5, 5};
    EXPECT_EQ(load("", 77), std::pair(77u, 0u));
    // Zero is a seed like any other, not a sign that none was given.
    EXPECT_EQ(load("", 0), std::pair(0u, 0u));
    // Files written before it, and a block without it, keep the seed.
    EXPECT_EQ(load("/map/map1/old.sav", 78), std::pair(78u, 0u));
    EXPECT_EQ(load("/map/map1/empty.sav", 79), std::pair(79u, 0u));

    xScene::eScene::the->GameMode(true);
    xRnd::synced = {0xDEADBEEFu, 12};
    {
        eManager store(eManager::M_STORE | eManager::M_NO_EVENTS);
        store.StateFile("/map/map1/game.sav");
        store.Process();
    }
    const std::string text = Text("/map/map1/game.sav");
    // The state is written in hexadecimal and the count in decimal, with lines ending in a
    // carriage return and a line feed.
    EXPECT_NE(text.find("{\"quant_control\"\r\n\t {random 0xdeadbeef 12}\r\n}"), std::string::npos) << text;
    // The generator is changed after the store, and the load gets seed 3. The result 0xdeadbeef
    // and 12 can therefore come only from the file, which wins over the seed.
    xRnd::synced = {1, 1};
    EXPECT_EQ(load("/map/map1/game.sav", 3), std::pair(0xDEADBEEFu, 12u));
}

// The map and the mission round placements; the saved state puts each
// entity back where it stood, to the bit, with its placement frame.
TEST_F(SceneManagerTest, TheSavedStatePutsTheEntitiesBackExactly)
{
    // A placement holds the entity's id, nine orientation values, three of position and the frame.
    // 5.00390625 is 5 + 1/256, which a float holds exactly, while 4.1 must come back as the
    // nearest float. The second line names 0x0999, or 2457, which the map lacks: it is reported
    // with its file and line, and the load goes on.
    File("Map/Map1/Placed.sav", "{placement 0x0003 0 1 0 -1 0 0 0 0 1 5.00390625 4.1 0.25 517}\n"
                                "{placement 0x0999 1 0 0 0 1 0 0 0 1 1 2 0 3}\n");
    Mount();
    xTest::eConsoleCapture capture;
    eManager load(eManager::M_NO_EVENTS);
    load.StateFile("/map/map1/placed.sav");
    load.Prepare(eLocation("Map1:Mis")).Process();
    const xEntity::eEntity* peasant = xEntity::Find(xEntity::eEntityId(3));
    ASSERT_NE(peasant, nullptr);
    EXPECT_EQ(peasant->Position().x, 5.00390625f);
    EXPECT_EQ(peasant->Position().y, 4.1f);
    EXPECT_EQ(peasant->Position().z, 0.25f);
    EXPECT_EQ(peasant->Orientation().e[1], 1.0f);
    EXPECT_EQ(peasant->Orientation().e[3], -1.0f);
    EXPECT_EQ(peasant->PlacementFrame(), 517);
    EXPECT_NE(capture.Text().find("/map/map1/placed.sav (2): placement of a missing entity 2457"), std::string::npos)
        << capture.Text();
}

TEST_F(SceneManagerTest, ABadBlockOfTheSavedStateIsAnErrorNamingTheFile)
{
    // The random item takes exactly two whole numbers, unquoted. A placement takes exactly 14
    // values, 1 + 9 + 3 + 1, so the rows with 13 and 15 fail. An id of 1.5 is no whole number, and
    // 1e39 is beyond the largest float, about 3.4e38.
    const char* const cases[] = {
        "{\"quant_control\" {random}}",
        "{\"quant_control\" {random 1}}",
        "{\"quant_control\" {random 1 2 3}}",
        "{\"quant_control\" {random 1.5 2}}",
        "{\"quant_control\" {random \"1\" 2}}",
        "{placement 1 1 0 0 0 1 0 0 0 1 10 20 0}",
        "{placement 1 1 0 0 0 1 0 0 0 1 10 20 0 4 5}",
        "{placement 1.5 1 0 0 0 1 0 0 0 1 10 20 0 4}",
        "{placement 1 1 0 0 0 1 0 0 0 1 1e39 20 0 4}",
    };
    for (const char* text : cases) {
        File("Map/Map1/Bad.sav", text);
        Mount();
        eManager load(eManager::M_NO_EVENTS);
        load.StateFile("/map/map1/bad.sav");
        load.Prepare(eLocation("Map1:Mis"));
        const std::string first = FirstLineOf([&] { load.Process(); });
        // Each text is a single line, hence the (1). The item's name between the two checked
        // pieces is left open, as it differs from case to case.
        EXPECT_NE(first.find("/map/map1/bad.sav (1): bad \""), std::string::npos) << text << ": " << first;
        EXPECT_NE(first.find("\" item (scene_state_item, 33)"), std::string::npos) << text << ": " << first;
        EXPECT_EQ(xScene::eScene::the, nullptr);
    }
}

TEST_F(SceneManagerTest, TheHeadlessRunnerGivesTheSameChecksumTwice)
{
    File("Save/Run/State.sav", "");
    std::ostringstream first, second;
    const xTest::eSceneRun one = xTest::RunScene(eLocation("Map1:Mis"), 1000, "/save/run/state.sav", &first);
    // Same location, length and state file again in the same process, so anything the first run
    // left behind that affects the second would show in the checksum or the printed text.
    const xTest::eSceneRun two = xTest::RunScene(eLocation("Map1:Mis"), 1000, "/save/run/state.sav", &second);
    EXPECT_EQ(one.checksum, two.checksum);
    EXPECT_EQ(first.str(), second.str());
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(first.str().rfind("checksum 0x", 0), 0u) << first.str();
    // Two runs that did nothing would agree as well; time must have passed for the equal checksums
    // to mean something.
    EXPECT_GT(one.time, 0u);
    EXPECT_EQ(one.time, two.time);
    EXPECT_EQ(xScene::eScene::the, nullptr);
}

}  // namespace
