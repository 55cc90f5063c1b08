// The scene's files: what a map, a mission and a state hold as the scene
// reads and writes them, and what is reported when a file names what is
// not there.
#include <gtest/gtest.h>

#include <algorithm>

#include "io/repository.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_manager.h"
#include "support/scene_map_fixture.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace {

using xEntity::eEntity;
using xEntity::eEntityId;
using xScene::eLocation;
using xScene::eManager;

// The fixture class behind every test here. A test puts in or replaces files with File before it
// calls Load, then either looks at the live scene through At or writes one file with Stored and
// searches the text.
class SceneFilesTest : public xTest::eMapFixture {
protected:
    // Map and mission of Map1, loaded without events.
    void Load(const char* location = "Map1:Mis")
    {
        // Load mounts on each call, so a test that has cleared the repository can simply call it
        // again.
        Mount();
        eManager(eManager::M_LOAD | eManager::M_CLOSE_FIRST | eManager::M_NO_EVENTS)
            .Prepare(eLocation(location))
            .Process();
    }
    // What one place of the current scene is stored as.
    static std::string Stored(void (eManager::*file)(const xIo::eResourceName&), const char* name)
    {
        // The member pointer picks which place is written: it names one file on a fresh manager,
        // so a test gets the map, the mission or the state by itself. Naming the file writes
        // nothing yet; the text can be read back only after Process.
        eManager store(eManager::M_STORE | eManager::M_NO_EVENTS);
        (store.*file)(name);
        store.Process();
        return Text(name);
    }
    // Gives null when no entity has the id, so tests assert on the result before they read through
    // it.
    static eEntity* At(unsigned short id) { return xEntity::Find(eEntityId(id)); }
    static size_t Count(const std::string& text, const std::string& part)
    {
        // The search moves on by one character after each match, not by the length of the part, so
        // overlapping matches count too: "aa" is found twice in "aaa".
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};

TEST_F(SceneFilesTest, MapAndMissionEntitiesCarryTheirPlaceAndTheMissionsTags)
{
    Load();
    // Three entities come from the map and two from the mission.
    ASSERT_EQ(xScene::eScene::the->Entities().size(), 5u);
    // The manager number tells the two sources apart: 1 for what the map file spawned, 2 for the
    // mission's. An empty tag stands for no tags at all.
    struct eCase {
        unsigned short id;
        const char* raw;
        uint8_t manager;
        const char* tag;
    };
    // Entity 3 is the mixed case: the map spawned it, so its manager is 1, yet its tag "gate"
    // comes from the mission.
    for (const eCase& c : {eCase{1, "oak", 1, ""}, eCase{2, "oak", 1, ""},
                           eCase{3, "peasant", 1, "gate"}, eCase{0x10, "peasant", 2, ""},
                           eCase{0x11, "peasant", 2, "guards"}}) {
        const eEntity* entity = At(c.id);
        ASSERT_NE(entity, nullptr) << c.id;
        EXPECT_EQ(entity->RawId().Text(), c.raw) << c.id;
        EXPECT_EQ(entity->Manager(), c.manager) << c.id;
        EXPECT_TRUE(entity->Spawned()) << c.id;
        EXPECT_TRUE(entity->Flag(xEntity::xFlags::loaded)) << c.id;
        // The first character decides, so "" gives an empty list and not a list holding one empty
        // tag.
        const std::vector<eTag> tags = *c.tag ? std::vector<eTag>{eTag(c.tag)} : std::vector<eTag>{};
        EXPECT_EQ(xEntity::Tags(entity), tags) << c.id;
    }
    EXPECT_FLOAT_EQ(At(1)->Position().x, 10);
    auto* ground = static_cast<xTest::eGround*>(xScene::eScene::the->Extenders().E_Get("t.ground"));
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->value, 7);
}

TEST_F(SceneFilesTest, TheMapWritesItsFirstPassAheadOfItsEntitiesAndTheMissionOnlyItsOwn)
{
    Load();
    const std::string map = Stored(&eManager::MapFile, "/map/map1/map");
    const size_t ground = map.find("{\"t.ground\"");
    ASSERT_NE(ground, std::string::npos) << map;
    // With no entity block in the text, find gives npos, the largest value, and this comparison
    // would still hold. The count of three that follows rules that out.
    EXPECT_LT(ground, map.find("{entity")) << map;
    EXPECT_EQ(Count(map, "{entity"), 3u) << map;
    // Entity 3 does carry a tag in the live scene, but the map must not take over what the mission
    // gave it.
    EXPECT_EQ(Count(map, "{tags"), 0u) << map;

    // The map's peasant was tagged by the mission: its tags and no block.
    const std::string mission = Stored(&eManager::MissionFile, "/map/map1/mis.mi");
    // These are entities 0x10 and 0x11. The map's three are in the scene as well and must be left
    // out.
    EXPECT_EQ(Count(mission, "{entity"), 2u) << mission;
    EXPECT_EQ(Count(mission, "{entity \"peasant\" 0x3"), 0u) << mission;
    // Ids are written in hex without leading zeros, 0x3 rather than 0x0003, so searches in stored
    // text have to use the short form.
    EXPECT_NE(mission.find("{tags \"gate\" 0x3}"), std::string::npos) << mission;
    EXPECT_NE(mission.find("{tags \"guards\" 0x11}"), std::string::npos) << mission;
    EXPECT_EQ(mission.find("t.ground"), std::string::npos) << mission;

    // "stored" lasts until the store ends.
    for (const eEntity* entity : xScene::eScene::the->Entities())
        EXPECT_FALSE(entity->Flag(xEntity::xFlags::stored));
}

TEST_F(SceneFilesTest, AStateHoldsNoEntities)
{
    File("Save/Test/State.SAV", "");
    Load();
    // The scene holds five entities and two sets of tags at this point, so their absence from the
    // text is the state's own choice and not the result of an empty scene.
    const std::string state = Stored(&eManager::StateFile, "/save/test/state.sav");
    EXPECT_EQ(state.find("{entity"), std::string::npos) << state;
    EXPECT_EQ(state.find("{tags"), std::string::npos) << state;
}

TEST_F(SceneFilesTest, StoredFilesReadBackToTheSameText)
{
    Load();
    // Both texts are taken from the scene before it is closed. The comparison is between two
    // stores, not with the fixture's hand-written files, whose spacing and id width may differ
    // from what a store writes.
    const std::string map = Stored(&eManager::MapFile, "/map/map1/map");
    const std::string mission = Stored(&eManager::MissionFile, "/map/map1/mis.mi");
    // The scene and the first mount both go before the written texts are put in place, so the
    // second load starts from them and not from anything still held.
    xScene::Close();
    xIo::xRepository::Clear();
    File("Map/Map1/MAP", map);
    File("Map/Map1/Mis.MI", mission);
    Load();
    EXPECT_EQ(Stored(&eManager::MapFile, "/map/map1/map"), map);
    EXPECT_EQ(Stored(&eManager::MissionFile, "/map/map1/mis.mi"), mission);
}

TEST_F(SceneFilesTest, ANameGivenByRemapSetReplacesThePrototypesName)
{
    // "serf" has two rows and the later one wins: the first would turn it into "nothing", the
    // second makes it "Peasant". The entity then reports the name in lower case.
    File("Map/Map1/Remap.SET", "{\"Pine\" \"oak\"}\n{\"serf\" \"nothing\"}\n{\"serf\" \"Peasant\"}\n");
    File("Map/Map1/MAP", "{entity \"Pine\" 0x0001}\n{entity \"serf\" 0x0002}\n");
    Load("Map1");
    ASSERT_NE(At(1), nullptr);
    EXPECT_EQ(At(1)->RawId().Text(), "oak");
    ASSERT_NE(At(2), nullptr);
    EXPECT_EQ(At(2)->RawId().Text(), "peasant");
    // Outside a load no name is replaced.
    EXPECT_EQ(xScene::PreprocessItem("Pine"), "Pine");
}

TEST_F(SceneFilesTest, WhatAFileNamesAndTheSceneLacksIsReportedAndPassedOver)
{
    // Each block but the peasant's names something absent or impossible. The good entity stands in
    // the middle, and the link reports expected below come from blocks after the unknown kind, so
    // they also show that its nested braces were skipped correctly.
    File("Map/Map1/MAP",
         "{entity \"Units/Ghost\" 0x0005\n\t{position 1 1}\n}\n"
         "{\"no.such.kind\" 1 2 {3}}\n"
         "{entity \"peasant\" 0x0001}\n"
         "{link 0x0042 0x0001}\n"
         "{link 0x0001 {0x0077 \"seat\" \"saddle\"}}\n"
         "{linktrailer 0x0042 0x0001}\n"
         "{linktrailer 0x0001 0x0001}\n"
         "{extenders 0x0099\n\t{\"anything\" 1}\n}\n"
         "{somethingelse 1 {2}}\n");
    File("Map/Map1/Mis.MI", "{tags \"lost\" 0x0123}\n");
    // The capture has to exist before Load, since the reports are made during the load.
    xTest::eConsoleCapture capture;
    Load();
    EXPECT_EQ(xScene::eScene::the->Entities().size(), 1u);
    const std::string text = capture.Text();
    for (const char* part : {"can't spawn entity units/ghost", "Unknown scene extender \"no.such.kind\"",
                             "Link failed: no entity to link 0042", "LinkTrailer failed - 0042 to 0001",
                             "Not all entities will get their tags"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // The two-step path to an entity not in the scene links nothing and
    // says nothing; an entity cannot trail itself.
    EXPECT_EQ(Count(text, "Link failed"), 1u) << text;
    // Two blocks tried to link entity 1, one to the absent 0x0077 and one to itself. Neither may
    // leave a link behind.
    EXPECT_FALSE(xEntity::Linked(At(1)));
}

TEST_F(SceneFilesTest, ATrailerLinkReadsBackAndIsWrittenAgain)
{
    File("Entity/Units/Tractor.DEF", "{entity {constrain zero} {skeleton {bone \"link2\"}}}");
    File("Entity/Units/Wagon.def", "{entity {constrain zero} {skeleton {bone \"link1\"}}}");
    // The first id of a linktrailer block is the one towed: 0x0002 names the wagon, whose uplink
    // becomes the tractor, 0x0001.
    File("Map/Map1/MAP", "{entity \"Tractor\" 0x0001\n\t{position 10 20}\n}\n"
                         "{entity \"wagon\" 0x0002\n\t{position 8 20}\n}\n"
                         "{linktrailer 0x0002 0x0001}\n");
    Load("Map1");
    ASSERT_NE(At(1), nullptr);
    ASSERT_NE(At(2), nullptr);
    EXPECT_EQ(xEntity::Uplink(At(2)), At(1));
    EXPECT_EQ(xEntity::UplinkType(At(2)), xEntity::UT_TRAILER);
    const std::string map = Stored(&eManager::MapFile, "/map/map1/map");
    EXPECT_EQ(Count(map, "{linktrailer 0x2 0x1}"), 1u) << map;
    xScene::Close();
    xIo::xRepository::Clear();
    // Only the map is replaced by its stored text. The two definitions above are still needed to
    // spawn the entities again.
    File("Map/Map1/MAP", map);
    Load("Map1");
    EXPECT_EQ(xEntity::Uplink(At(2)), At(1));
    EXPECT_EQ(Stored(&eManager::MapFile, "/map/map1/map"), map);
}

TEST_F(SceneFilesTest, AnIdTakenByTheMapStandsForTheMissionsOwnEntityInTheMission)
{
    // The mission's entity 1 collides with the map's oak and is given
    // another id; the mission's tags still find it.
    File("Map/Map1/Mis.MI", "{entity \"peasant\" 0x0001}\n{tags \"mine\" 0x0001}\n");
    Load();
    // The map is loaded first and keeps its id, so 1 still means the oak once the load is over.
    const eEntity* oak = At(1);
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(oak->RawId().Text(), "oak");
    // The tags block names 0x0001 as the mission's file means it, so "mine" must not land on the
    // oak.
    EXPECT_TRUE(xEntity::Tags(oak).empty());
    const auto& all = xScene::eScene::the->Entities();
    // The new id is not known beforehand, so the entity is found by its manager. The mission
    // spawns just this one.
    const auto peasant = std::find_if(all.begin(), all.end(), [](const eEntity* e) { return e->Manager() == 2; });
    ASSERT_NE(peasant, all.end());
    EXPECT_NE((*peasant)->Id(), eEntityId(1));
    EXPECT_EQ(xEntity::Tags(*peasant), std::vector<eTag>{eTag("mine")});
}

TEST_F(SceneFilesTest, ABadEntityBlockFailsTheLoadAndLeavesNoScene)
{
    // An unknown key inside an entity block is an error, unlike an unknown block at the top level,
    // which is reported and passed over.
    File("Map/Map1/MAP", "{entity \"peasant\" 0x0001\n\t{nosuchkey 1}\n}\n");
    Mount();
    // While the guard lives, an error arrives as an exception that the test can catch.
    xTest::eThrowingHandlerGuard guard;
    {
        // Written out instead of calling Load because the manager itself is examined after the
        // throw: its mode must have dropped to 0.
        eManager load(eManager::M_LOAD | eManager::M_CLOSE_FIRST | eManager::M_NO_EVENTS);
        load.Prepare(eLocation("Map1:Mis"));
        EXPECT_THROW(load.Process(), xTest::eErrorThrown);
        EXPECT_EQ(load.Mode(), 0u);
    }
    // Checked once the manager is gone: neither the half-loaded scene, nor the working manager,
    // nor the path being read may outlast the failure.
    EXPECT_EQ(xScene::eScene::the, nullptr);
    EXPECT_EQ(xScene::WorkingManager(), nullptr);
    EXPECT_EQ(xIo::xRepository::CurrentPath(), "");
}

TEST_F(SceneFilesTest, TheProgressCountsTheTopLevelEntityBlocksOfAFile)
{
    // Three of the five top-level blocks count. The entity blocks nested inside the first and
    // second do not, or the total would pass three.
    File("Map/Count/MAP", "{\"t.ground\" {entity 1}}\n{entity \"oak\" 1 {entity}}\n{human \"x\"}\n"
                          "{\"entity\" 3}\n{entity \"peasant\" 2}\n");
    Mount();
    struct eCase {
        const char* file;
        float total;
    };
    // Each counted block adds 2.3, so the first file totals 6.9. A file that does not exist totals
    // 0 and raises no error.
    for (const eCase& c : {eCase{"/map/count/map", 3 * 2.3f}, eCase{"/map/count/none", 0}}) {
        xScene::eIOProgress progress;
        progress.ParseFile(c.file);
        EXPECT_FLOAT_EQ(progress.Total(), c.total) << c.file;
    }
}

}  // namespace
