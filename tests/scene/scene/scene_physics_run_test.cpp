// A scene of falling crates run headless twice: towers of crates dropped
// onto the land and onto each other and crates sliding into each other, resumed
// from their map blocks, settle the same way every run and in every build,
// so the checksum is pinned.
#include <gtest/gtest.h>

#include <string>

#include "scene/entity/entity_physics.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_manager.h"
#include "scene_map_fixture.h"
#include "support/scene_runner.h"
#include "support/shore_land.h"

namespace {

class PhysicsRun : public xTest::eMapFixture {
protected:
    PhysicsRun()
    {
        File("Entity/Things/Crate.def",
             "{entity {constrain none} {actor} {skeleton {bone \"Body\" {position 0 0 0.5}}} "
             "{\"volumes\" {\"Body\" {bone \"Body\"} {box 1 1 1}}} {\"simulator\" {able} {mass 10}}}");
        File("Set/Colliders.SET", "{crates {colliderid \"t_crates\"} {collidewith \"t_crates\"}}");
        // Ten towers of five crates, each crate a little aside of the one
        // below, falling from the start.
        std::string map;
        int id = 1;
        for (int tower = 0; tower < 10; ++tower)
            for (int level = 0; level < 5; ++level) {
                char block[160];
                std::snprintf(block, sizeof block,
                              "{entity \"crate\" 0x%04x {position %g %g %g} {\"simulator\" {state} "
                              "{velocity 0 0 -1 0.%d 0 0}}}\n",
                              id++, 20.0 + 3 * tower + 0.1 * level, 20.0 + 0.05 * level, 0.5 + 1.3 * level, level);
                map += block;
            }
        // Twenty in two rows beside the towers, sliding into each other in
        // pairs.
        for (int unit = 0; unit < 20; ++unit) {
            char block[160];
            std::snprintf(block, sizeof block,
                          "{entity \"crate\" 0x%04x {position %g %g 0.2} {\"simulator\" {state} "
                          "{velocity %d 0 0 0 0 0}}}\n",
                          id++, 18.0 + 1.5 * (unit % 10), unit < 10 ? 26.0 : 14.0, unit % 2 == 0 ? 3 : -3);
            map += block;
        }
        File("Map/Map2/MAP", map);
        File("Map/Map2/Mis.MI", "");
        Mount();
    }

    xTest::eShoreLand land{-1000, 0, -1};
};

// The map has no land to size its world: the clipper gets 200 × 200.
void World()
{
    xScene::eClipperManager& clippers = *xScene::eClipperManager::SE_Find();
    static_cast<xScene::eClipperItem*>(clippers.Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
        Vec4(0, 0, 200, 200);
    clippers.Update();
}

// How many of the crates are simulated.
int Simulated()
{
    int count = 0;
    for (uint16_t id = 1; id <= 70; ++id)
        count += xEntity::xPhysics::Simulating(xEntity::Find(xEntity::eEntityId(id)));
    return count;
}

TEST_F(PhysicsRun, FallingCratesGiveOneChecksumRunAfterRun)
{
    int falling = 0, resting = 0;
    xTest::eSceneRunner first, second;
    first.Load(xScene::eLocation("Map2:Mis"));
    World();
    first.Run(600, [&](uint32_t quant) {
        if (quant == 1)
            falling = Simulated();
        if (quant == 600)
            resting = 70 - Simulated();
    });
    // Every crate moved, and most of them came to rest.
    EXPECT_EQ(falling, 70);
    EXPECT_GT(resting, 35);
    const xTest::eQuantTrace trace = first.Trace();
    second.Load(xScene::eLocation("Map2:Mis"));
    World();
    second.Run(600);
    EXPECT_EQ(xTest::CompareTraces(trace, second.Trace()), "");
    ASSERT_EQ(trace.size(), 600u);
    EXPECT_EQ(trace.back().checksum, 0xce69bb9au);
}

}  // namespace
