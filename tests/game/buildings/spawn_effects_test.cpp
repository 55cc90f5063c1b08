// The building spawn effects and their host: trees felled around a new
// build ground, props cleared from it one ground at a time, units put at
// the door.
#include <gtest/gtest.h>

#include <string>

#include "game/buildings/buildings_build_ground.h"
#include "game/buildings/spawneffects/spawneffects_entity_preparer.h"
#include "game/buildings/spawneffects/spawneffects_host.h"
#include "game/buildings/spawneffects/spawneffects_registry.h"
#include "game/buildings/spawneffects/spawneffects_wood_cutter.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_soft_deleter.h"
#include "game/world/world_nature_tree.h"
#include "scene/entity/entity_zones.h"
#include "scene/spatial/spatial_extender.h"
#include "scene/spatial/spatial_storage.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/game/support/extender_scene.h"

namespace {

class SpawnEffectsTest : public testing::Test {
protected:
    SpawnEffectsTest() { xSpatial::eSpatialExtender::Get()->Main().Create({Vec2(-500, -500), Vec2(500, 500)}, 2000); }

    // A spawned entity at (x, y) whose zones are the text's.
    xEntity::eEntity* At(float x, float y, const char* zonesText, std::initializer_list<const char*> extenders = {})
    {
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        if (zonesText) {
            auto* zones = static_cast<xEntity::eZones*>(entity->ExtenderCreate("zones"));
            xTest::eTextReader r(zonesText);
            for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
                zones->LoadLocal(it);
        }
        entity->Spawn();
        return entity;
    }
    // A dummy at (x, 0) with a build area of half extents 2 x 2 about
    // (x, 0), and the extenders.
    xEntity::eEntity* Dummy(float x = 0, std::initializer_list<const char*> extenders = {})
    {
        const string area = "{area \"build_area\" {static} {obb2 {center " + std::to_string(x) +
                            " 0} {axis 1 0} {extent 2 2}}}";
        return At(x, 0, area.c_str(), extenders);
    }
    static bool Doomed(const xEntity::eEntity* entity) { return Game::Extender<Game::SoftDeleter>(entity) != nullptr; }

    ExtenderScene scene;
};

// A trunk of radius 0.5 at the point (its zone does not follow the entity).
string Trunk(float x, float y)
{
    return "{area \"trunk\" {static} {circle2 {center " + std::to_string(x) + " " + std::to_string(y) +
           "} {radius 0.5}}}";
}

TEST_F(SpawnEffectsTest, TheHostMakesTheEffectsInTableOrder)
{
    ASSERT_EQ(Game::SpawnEffectRows().size(), 2u);
    auto* host = Game::BuildingSpawnEffects::Get();
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->Effects().size(), 2u);
    EXPECT_STREQ(host->Effects()[0]->Name(), "WoodCutter");
    EXPECT_STREQ(host->Effects()[1]->Name(), "EntityPreparer");
}

// Away from the origin, where entities without volumes keep their bounds.
TEST_F(SpawnEffectsTest, TreesWithinHalfAgainTheAreaFall)
{
    xEntity::eEntity* inside = At(101, 1, Trunk(101, 1).c_str(), {"tree_extender"});
    // Outside the area, inside 1.5 times it.
    xEntity::eEntity* near = At(102.6f, 0, Trunk(102.6f, 0).c_str(), {"tree_extender"});
    // Just outside it.
    xEntity::eEntity* far = At(103.6f, 0, Trunk(103.6f, 0).c_str(), {"tree_extender"});
    Game::BuildingSpawnEffect_WoodCutter cutter;
    cutter.OnBuildGroundReady(Dummy(100));
    // Felled: without a pillar to topple, each is only doomed.
    EXPECT_TRUE(Doomed(inside));
    EXPECT_TRUE(Doomed(near));
    EXPECT_FALSE(Doomed(far));
    // No area: told on the console, nothing falls.
    xTest::eConsoleCapture console;
    cutter.OnBuildGroundReady(At(105, 0, nullptr));
    cutter.OnBuildGroundReady(nullptr);
    EXPECT_FALSE(Doomed(far));
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].find("Can't find build area zone in building "), string::npos);
    EXPECT_NE(console.Lines()[0].find(".Buildings/SpawnEffects/BuildingSpawnEffect line 74"), string::npos);
}

TEST_F(SpawnEffectsTest, GroundsQueueOnceAndWaitTheirTurn)
{
    Game::BuildingSpawnEffect_EntityPreparer preparer;
    xEntity::eEntity* first = Dummy();
    xEntity::eEntity* second = Dummy(50);
    preparer.OnBuildGroundReady(first);
    EXPECT_TRUE(preparer.active);
    EXPECT_EQ(preparer.current.Get(), first);
    preparer.OnBuildGroundReady(second);
    preparer.OnBuildGroundReady(second);
    EXPECT_EQ(preparer.queue.entities, std::vector<xEntity::eEntity*>{second});
    EXPECT_EQ(preparer.current.Get(), first);
    // A few entities: still at least one a quant, so the pass ends.
    EXPECT_EQ(preparer.batch, 1);
    const int count = int(scene.scene.Entities().size());
    for (int i = 0; i < count; ++i)
        preparer.Quant();
    EXPECT_EQ(preparer.current.Get(), second);
    EXPECT_TRUE(preparer.queue.entities.empty());
    for (int i = 0; i < count; ++i)
        preparer.Quant();
    EXPECT_FALSE(preparer.active);
}

TEST_F(SpawnEffectsTest, PropsOnTheGroundGoLaterAndProtectedOnesStay)
{
    xEntity::eEntity* prop = At(1, 0, nullptr);
    xEntity::eEntity* tree = At(1, 1, nullptr, {"tree_extender"});
    xEntity::eEntity* away = At(10, 0, nullptr);
    Game::BuildingSpawnEffect_EntityPreparer preparer;
    xEntity::eEntity* dummy = Dummy(0, {"buildground"});
    preparer.OnBuildGroundReady(dummy);
    while (preparer.active)
        preparer.Quant();
    EXPECT_TRUE(Doomed(prop));
    EXPECT_FALSE(Doomed(tree));
    EXPECT_FALSE(Doomed(away));
    EXPECT_FALSE(Doomed(dummy));  // its build ground
}

TEST_F(SpawnEffectsTest, AGroundThatGoesOrHasNoAreaHandsOverToTheNext)
{
    Game::BuildingSpawnEffect_EntityPreparer preparer;
    xEntity::eEntity* bare = At(0, 0, nullptr);
    xEntity::eEntity* next = Dummy(50);
    xEntity::eEntity* last = Dummy(90);
    preparer.OnBuildGroundReady(bare);
    preparer.OnBuildGroundReady(next);
    preparer.OnBuildGroundReady(last);
    xTest::eConsoleCapture console;
    preparer.Quant();  // no zones: told once, the next one starts
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].find("line 115"), string::npos);
    EXPECT_EQ(preparer.current.Get(), next);
    // Replaced by its look: gone from the pass, never queued again.
    const xEntity::eEntityEventData data(next);
    eEvent(Game::EVENT_LOOK_REPLACED, &data).Send();
    EXPECT_EQ(preparer.current.Get(), last);
    preparer.OnBuildGroundReady(next);
    EXPECT_TRUE(preparer.queue.entities.empty());
    EXPECT_TRUE(preparer.active);
}

}  // namespace
