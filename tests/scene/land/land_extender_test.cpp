// The land: the neutral answers without one, its creation from the start-up
// settings, the map's land block loaded, stored and reloaded, patches
// included and excluded with the water retyped, the camera's range and the
// precise-altitude hook.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "io/repository.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_heightmap.h"
#include "scene/land/land_patch.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_state.h"
#include "tests/scene/land/land_support.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/throwing_handler.h"

using namespace xScene::xLand;

namespace {

TEST(LandQueries, WithoutALandEveryAnswerIsNeutral)
{
    // The first pass runs with no scene made by the test and the second inside a fixture's scene,
    // so the queries must cope both with a missing scene and with a scene that has no land.
    for (int withScene = 0; withScene < 2; ++withScene) {
        std::unique_ptr<xTest::eSceneFixture> scene(withScene ? new xTest::eSceneFixture : nullptr);
        EXPECT_EQ(xScene::LandAltitude(Vec2(3, 4)), 0.0f);
        EXPECT_EQ(xScene::LandDirectAltitude(Vec2(3, 4)), 0.0f);
        EXPECT_TRUE(xScene::LandNormal(Vec2(3, 4)).IsEqual(Vec3::K, 0));
        EXPECT_EQ(xScene::WaterAltitude(), 0.0f);
        Vec3 hit(7, 7, 7);
        EXPECT_FALSE(xScene::LandIntersecting(Vec3(0, 0, 10), Vec3(0, 0, -10), &hit));
        Vec3 p(1, 2, 3);
        // A refusal must also leave the point alone, which a false result by itself would not
        // show.
        EXPECT_FALSE(xScene::Waterize(p));
        EXPECT_TRUE(p.IsEqual(Vec3(1, 2, 3), 0));
        EXPECT_EQ(Entity(), nullptr);
        EXPECT_EQ(Heightmap(), nullptr);
        EXPECT_EQ(TypeByPos(Vec2(1, 1)), eType());
        // Asking never makes a land.
        EXPECT_EQ(eLand::SE_Find(), nullptr);
    }
}

TEST(LandQueries, ThePreciseAltitudeIsTheLandsUnlessAnotherIsInstalled)
{
    EXPECT_EQ(PrecisedAltitude(), &xScene::LandAltitude);
    // The lambda captures nothing, so it converts to a plain function pointer like that of the
    // default it replaces.
    const auto other = [](const Vec2& p) { return p.x * 2; };
    PrecisedAltitude(other);
    EXPECT_EQ(PrecisedAltitude()(Vec2(3, 0)), 6.0f);
    // Null brings the default back. The hook outlives the test, so without this line later callers
    // in the same process would still get x * 2.
    PrecisedAltitude(nullptr);
    EXPECT_EQ(PrecisedAltitude(), &xScene::LandAltitude);
}

class LandTest : public xTest::eLandMap {};

TEST_F(LandTest, ALandEntityWithoutABigPolyViewIsReported)
{
    // Replaces the start-up land's settings with a skeleton whose view is an ordinary poly, so
    // that Create finds an entity but not the kind of view it needs.
    File("Set/Landscape/Startup/Land.SET", "{constrain zero}\n{skeleton {bone \"Ground\" {view poly}}}\n");
    Mount();
    xTest::eSceneFixture scene;
    eLand* land = eLand::Get();
    ASSERT_NE(land, nullptr);
    // Read before the failing call, because the comparison at the end must show that the error's
    // way out of Create undoes any path it pushed.
    const xIo::eResourceName before = xIo::xRepository::CurrentPath();
    EXPECT_THAT(xTest::ErrorTextOf([&] { land->Create(false); }), testing::HasSubstr(": Big poly view not found (land, 83)"));
    // The path the heightmap's name resolves against is given back.
    EXPECT_EQ(xIo::xRepository::CurrentPath(), before);
}

TEST_F(LandTest, CreateKeepsTheRepositoryPathBalanced)
{
    Load();
    eLand* land = eLand::SE_Find();
    ASSERT_NE(land, nullptr);
    // Three of the four combinations run: a land that does not keep the path is created outside
    // and inside the scene's folder, one that keeps it only inside.
    for (bool keep : {false, true}) {
        // Inside the scene's folder, as a loader runs it; a land that keeps
        // the path finds its heightmap only there.
        for (bool inFolder : {false, true}) {
            if (keep && !inFolder)
                continue;
            if (inFolder)
                xIo::xRepository::PushPath(xIo::eResourceName("/map/map1/"));
            // Taken after the test's own push, so that a difference can come from Create alone.
            const xIo::eResourceName before = xIo::xRepository::CurrentPath();
            land->Create(keep);
            EXPECT_EQ(xIo::xRepository::CurrentPath(), before) << keep << inFolder;
            if (inFolder)
                xIo::xRepository::PopPath();
        }
        ASSERT_NE(land->Entity(), nullptr);
        EXPECT_NE(land->View(), nullptr);
        EXPECT_FALSE(land->Entity()->Flag(xEntity::xFlags::storeable));
        EXPECT_TRUE(land->Entity()->Skeleton()->ViewVolumeNoUpdate());
    }
    EXPECT_TRUE(xScene::state.HasLand());
    // Closing the scene must also reset the shared scene state, or the next scene would start out
    // claiming a land.
    xScene::Close();
    EXPECT_FALSE(xScene::state.HasLand());
}

TEST_F(LandTest, AMapWithLandStoresAndReloadsToTheSameText)
{
    Load();
    // The final comparison is between two texts the program wrote itself, so the layout of the
    // fixture's handwritten map does not matter.
    const std::string map = StoredMap();
    EXPECT_THAT(map, testing::HasSubstr("water_altitude 1.5"));
    // Ahead of the entities.
    EXPECT_LT(map.find("{\"land\""), map.find("{entity \"")) << map;
    // The scene is closed and the repository emptied before the stored text takes the map's place,
    // so the second Load starts from that text and not from what the first one left.
    xScene::Close();
    xIo::xRepository::Clear();
    File("Map/Map1/MAP", map);
    Load();
    EXPECT_FLOAT_EQ(xScene::WaterAltitude(), 1.5f);
    EXPECT_EQ(StoredMap(), map);
}

TEST_F(LandTest, AWaterAltitudeOfZeroIsNotWritten)
{
    // The value is small but not zero: it must load as given, yet count as zero when the map is
    // stored. The block goes ahead of the fixture's map text.
    File("Map/Map1/MAP", std::string("{\"land\" {entity} {water_altitude 0.000001}}\n") + map);
    Load();
    EXPECT_FLOAT_EQ(xScene::WaterAltitude(), 0.000001f);
    EXPECT_THAT(StoredMap(), testing::Not(testing::HasSubstr("water_altitude")));
    // Nothing is closed in between, so this also shows that a block without the property gives 0
    // instead of keeping the 0.000001 loaded before.
    File("Map/Map1/MAP", std::string("{\"land\" {entity}}\n") + map);
    Load();
    EXPECT_EQ(xScene::WaterAltitude(), 0.0f);
}

TEST_F(LandTest, TheCameraRangeOnlyWidens)
{
    Load();
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // The camera is shared by the whole process, so its range is saved here and put back at the
    // end.
    const float low = camera.MinHeight(), high = camera.MaxHeight();
    // This range already encloses the ground, so the update must move neither end.
    camera.MinHeight(-100);
    camera.MaxHeight(100);
    eLand::SE_Find()->UpdateCameraByHeightmap();
    EXPECT_EQ(camera.MinHeight(), -100.0f);
    EXPECT_EQ(camera.MaxHeight(), 100.0f);
    // An inverted range, 5 down to -1, makes both ends move. The lower end gets a margin of 0.25
    // below the lowest ground (a lowest height of 0 would give -0.25), the upper end gets none.
    camera.MinHeight(5);
    camera.MaxHeight(-1);
    eLand::SE_Find()->UpdateCameraByHeightmap();
    EXPECT_NEAR(camera.MinHeight(), Heightmap()->MinHeight() - 0.25f, 1e-5f);
    EXPECT_NEAR(camera.MaxHeight(), Heightmap()->MaxHeight(), 1e-5f);
    camera.MinHeight(low);
    camera.MaxHeight(high);
}

// The scene's initialisation (event 13060) widens the camera to the land
// that the map brought.
TEST_F(LandTest, TheScenesInitialisationWidensTheCameraToTheLand)
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    const float low = camera.MinHeight(), high = camera.MaxHeight();
    // Set before Load, since the widening has to happen during the load and the test makes no call
    // for it.
    camera.MinHeight(5);
    camera.MaxHeight(-1);
    Load();
    EXPECT_NEAR(camera.MinHeight(), Heightmap()->MinHeight() - 0.25f, 1e-5f);
    EXPECT_NEAR(camera.MaxHeight(), Heightmap()->MaxHeight(), 1e-5f);
    camera.MinHeight(low);
    camera.MaxHeight(high);
}

// Game mode switched on later (event 13085) builds the coarser levels that
// the editor's scene went without.
TEST_F(LandTest, SwitchingOnGameModeBuildsTheCoarserLevels)
{
    Load();
    ASSERT_NE(xScene::eScene::the, nullptr);
    ASSERT_FALSE(xScene::eScene::the->GameMode());
    EXPECT_EQ(Heightmap()->LODCount(), 1);
    // The setter alone must bring the levels about; the map is not loaded again.
    xScene::eScene::the->GameMode(true);
    EXPECT_GT(Heightmap()->LODCount(), 1);
    // Level 1 has cells of 1.0, twice the 0.5 between the nodes of the standard grid.
    EXPECT_FLOAT_EQ(Heightmap()->LOD(1).cellSize, 1.0f);
    Vec3 hit;
    // A vertical ray through (5, 5) must still meet the ground once the coarser levels exist.
    EXPECT_TRUE(xScene::LandIntersecting(Vec3(5, 5, 10), Vec3(5, 5, -10), &hit));
}

}  // namespace
