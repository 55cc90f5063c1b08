// The map's land block from files a map maker wrote by hand: entity blocks
// read more than once, an empty block, and heightmaps whose offsets put
// them far from the land's origin or outside the world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "scene/entity/entity.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "tests/scene/entity/probe.h"
#include "tests/scene/land/land_support.h"
#include "tests/support/heightmap_bytes.h"
#include "tests/support/throwing_handler.h"

using namespace xScene::xLand;

namespace {

class LandStoreTest : public xTest::eLandMap {
protected:
    // How often the scene lists the land entity.
    static long Listed()
    {
        const xEntity::eEntity* land = Entity();
        const auto& all = xScene::eScene::the->Entities();
        return long(std::count(all.begin(), all.end(), land));
    }

    // Loads Map1 with the mission and state texts given (none when empty).
    void LoadWith(const std::string& mission, const std::string& state)
    {
        if (!mission.empty())
            File("Map/Map1/Mis.MI", mission);
        if (!state.empty())
            File("Map/Map1/State.SAV", state);
        Mount();
        xScene::eManager manager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST |
                                 xScene::eManager::M_NO_EVENTS);
        if (!state.empty())
            manager.StateFile(xIo::eResourceName("/map/map1/state.sav"));
        manager.Prepare(xScene::eLocation(mission.empty() ? "Map1" : "Map1:Mis")).Process();
    }
};

// However many entity blocks the land's blocks hold, in one file or in the
// files that follow the map, the scene lists one land entity, under the id
// it was registered by, and closing the scene destroys it once.
TEST_F(LandStoreTest, EveryFurtherEntityBlockCompletesTheOneLandEntity)
{
    const struct {
        const char* what;
        std::string map, mission, state;
    } cases[] = {
        {"two in one block", "{\"land\" {entity} {entity {position 3 4}}}\n", "", ""},
        {"two land blocks", "{\"land\" {entity}}\n{\"land\" {entity {position 3 4}}}\n", "", ""},
        {"a second one with an id", "{\"land\" {entity 0x0040} {entity 0x0041 {position 3 4}}}\n", "", ""},
        {"the mission's", "{\"land\" {entity}}\n", "{\"land\" {entity {position 3 4}}}\n", ""},
        {"the state's", "{\"land\" {entity}}\n", "", "{\"land\" {entity {position 3 4}}}\n"},
        {"the state's into a map without", "", "", "{\"land\" {entity {position 3 4}}}\n"},
    };
    for (const auto& c : cases) {
        File("Map/Map1/MAP", c.map + map);
        LoadWith(c.mission, c.state);
        xEntity::eEntity* land = Entity();
        ASSERT_NE(land, nullptr) << c.what;
        EXPECT_EQ(Listed(), 1) << c.what;
        EXPECT_EQ(xScene::eScene::the->FindEntity(land->Id()), land) << c.what;
        EXPECT_FLOAT_EQ(land->Position().x, 3.0f) << c.what;
        EXPECT_FLOAT_EQ(land->Position().y, 4.0f) << c.what;
        xScene::Close();
        xIo::xRepository::Clear();
    }
}

// What is stored is what was read: a land block that made no land (it was
// empty, or the land was only asked for) is taken back as empty, and the
// map reads back without a land.
TEST_F(LandStoreTest, ALandNeverMadeIsNotStored)
{
    const struct {
        const char* what;
        std::string map;
        bool ask;  // the land asked for after the load
    } cases[] = {
        {"an empty block", "{\"land\"}\n", false},
        {"a block of an empty line", "{\"land\"\n}\n", false},
        {"no block, the land asked for", "", true},
    };
    for (const auto& c : cases) {
        File("Map/Map1/MAP", c.map + map);
        Load();
        if (c.ask) {
            ASSERT_NE(eLand::Get(), nullptr) << c.what;
        }
        ASSERT_NE(eLand::SE_Find(), nullptr) << c.what;
        EXPECT_EQ(Entity(), nullptr) << c.what;
        EXPECT_EQ(Heightmap(), nullptr) << c.what;
        const std::string stored = StoredMap();
        EXPECT_THAT(stored, testing::Not(testing::HasSubstr("\"land\""))) << c.what;
        EXPECT_THAT(stored, testing::HasSubstr("{entity \"peasant\" 0x3")) << c.what;

        xScene::Close();
        xIo::xRepository::Clear();
        File("Map/Map1/MAP", stored);
        Load();
        EXPECT_EQ(eLand::SE_Find(), nullptr) << c.what;
        EXPECT_EQ(StoredMap(), stored) << c.what;
        xScene::Close();
        xIo::xRepository::Clear();
    }
}

// The heightmap's offsets place its nodes however far from the land's origin
// within the world, and the working grid is as large as the heightmap; an
// offset outside the world is refused naming the file.
TEST_F(LandStoreTest, TheWorkingGridCoversTheStampedHeightmapOnly)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::string refused = "/map/map1/.heightmap: the heightmap's offsets (";
    const struct {
        float offset;
        std::string error;  // empty: loads
    } cases[] = {
        {0, ""},
        {-3, ""},
        {2000, ""},
        {8000, ""},
        {-16000, ""},
        {16383, ""},
        {16384, refused + "16384, 16384) lie outside the world (land_heightmap, 339)"},
        {-16378, refused + "-16378, -16378) lie outside the world (land_heightmap, 339)"},
        {1e5f, refused + "100000, 100000) lie outside the world (land_heightmap, 339)"},
        {nan, refused + "nan, nan) lie outside the world (land_heightmap, 339)"},
        {-inf, refused + "-inf, -inf) lie outside the world (land_heightmap, 339)"},
    };
    for (const auto& c : cases) {
        File("Map/Map1/.heightmap",
             xTest::HeightmapBytes(
                 21, 21, c.offset, [](int x, int y) { return 0.1f * float(x) + 0.2f * float(y); },
                 [](int, int) { return std::make_pair(1, 1); }));
        if (!c.error.empty()) {
            EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { Load(); })), c.error) << c.offset;
            xScene::Close();
            xIo::xRepository::Clear();
            continue;
        }
        Load();
        const eHeightmap* ground = Heightmap();
        ASSERT_NE(ground, nullptr) << c.offset;
        EXPECT_EQ(ground->Size().x, 21) << c.offset;
        EXPECT_EQ(ground->Size().y, 21) << c.offset;
        // Node (x, y) of the file lies at (x, y) × 0.5 − offset.
        for (const auto& n : {std::make_pair(0, 0), std::make_pair(7, 3), std::make_pair(19, 19)}) {
            const Vec2 p(float(n.first) * 0.5f - c.offset, float(n.second) * 0.5f - c.offset);
            EXPECT_NEAR(xScene::LandAltitude(p), 0.1f * float(n.first) + 0.2f * float(n.second), 0.011f)
                << c.offset << " " << n.first << "," << n.second;
        }
        EXPECT_FLOAT_EQ(eLand::SE_Find()->Boundary().min.x, -c.offset);
        EXPECT_FLOAT_EQ(eLand::SE_Find()->Boundary().max.x, 10.5f - c.offset);
        xScene::Close();
        xIo::xRepository::Clear();
    }
}

}  // namespace
