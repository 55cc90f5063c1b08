// A scene of falling crates run headless twice: towers of crates dropped
// onto the land and onto each other and crates sliding into each other, resumed
// from their map blocks, settle the same way every run and in every build,
// so the checksum is pinned. Beside it the same towers with units that are
// not simulated walking into each other and into the towers, colliding by
// their profiles (pushers among them may start physics by it), run twice
// alike.
#include <gtest/gtest.h>

#include <string>

#include "io/sdl_iterator.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_physics.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_syncer.h"
#include "support/scene_map_fixture.h"
#include "support/scene_runner.h"
#include "support/shore_land.h"

namespace {

using namespace xEntity;

// Walks its unit at a fixed velocity (its block's "velocity" x y) while
// the unit is not simulated, and answers for the unit's velocity then.
class eMover : public eExtender {
public:
    const char* Name() const override { return "t.mover"; }
    eResource* NewObject(unsigned long) const override { return new eMover; }
    void OnNotify(eNotify& notify) override
    {
        if (Notify<NC_Quant>())
            Step();
        else if (Notify<NC_GetVelocity>()) {
            if (!xPhysics::Simulating(Owner()))
                static_cast<NC_GetVelocity&>(notify).Value(velocity_);
        }
    }
    void Sync(eSyncer& syncer) override { syncer << velocity_; }
    void LoadIt(xIo::xSdl::eReaderIterator& item) override
    {
        if (item.IsKey("velocity"))
            item >> velocity_.x >> velocity_.y;
    }

private:
    void Step()
    {
        if (xPhysics::Simulating(Owner()))
            return;
        Vec3 at = Owner()->Position();
        at.x += velocity_.x * eQuantImpl::delta;
        at.y += velocity_.y * eQuantImpl::delta;
        Owner()->SetPlacement(&at, nullptr);
    }

    Vec3 velocity_{0, 0, 0};
};
const eFactoryEntry moverFactory("t.mover", []() -> eExtender* { return new eMover; });

constexpr int kCrates = 50;

class PhysicsRun : public xTest::eMapFixture {
protected:
    PhysicsRun()
    {
        File("Entity/Things/Crate.def",
             "{entity {constrain none} {actor} {skeleton {bone \"Body\" {position 0 0 0.5}}} "
             "{\"volumes\" {\"Body\" {bone \"Body\"} {box 1 1 1}}} {\"simulator\" {able} {mass 10}}}");
        // Walkers have no simulator; pushers have one, able, that a
        // collision may start.
        const std::string unit = "{entity {constrain none} {actor} {skeleton {bone \"Body\" {position 0 0 0.5}}} "
                                 "{\"volumes\" {\"Body\" {bone \"Body\"} {box 1 1 1}}} {\"zones\" {collider \"units\"}} "
                                 "{\"t.mover\"}";
        File("Entity/Units/Walker.def", unit + "}");
        File("Entity/Units/Pusher.def", unit + " {\"simulator\" {able} {mass 30}}}");
        File("Set/Colliders.SET",
             "{crates {colliderid \"t_crates\"} {collidewith \"t_crates\"}}\n"
             "{units {colliderid \"t_units\"} {collidewith \"t_units\" \"t_crates\"} "
             "{blocking {penetration 0.3} {speed 10}}}");
        // Ten towers of five crates, each crate a little aside of the one
        // below, falling from the start.
        std::string towers;
        int id = 1;
        for (int tower = 0; tower < 10; ++tower)
            for (int level = 0; level < 5; ++level) {
                char block[160];
                std::snprintf(block, sizeof block,
                              "{entity \"crate\" 0x%04x {position %g %g %g} {\"simulator\" {state} "
                              "{velocity 0 0 -1 0.%d 0 0}}}\n",
                              id++, 20.0 + 3 * tower + 0.1 * level, 20.0 + 0.05 * level, 0.5 + 1.3 * level, level);
                towers += block;
            }
        std::string map = towers;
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
        // Ten units in a row north of the towers walking into each other in
        // pairs, walkers against pushers; ten south of them walking north
        // into the towers, pushers and walkers by turns.
        std::string walks = towers;
        for (int unit = 0; unit < 10; ++unit) {
            char block[200];
            std::snprintf(block, sizeof block, "{entity \"%s\" 0x%04x {position %g 26 0} {\"t.mover\" {velocity %d 0}}}\n",
                          unit % 2 ? "pusher" : "walker", kCrates + 1 + unit, 18.0 + 1.5 * unit, unit % 2 == 0 ? 2 : -2);
            walks += block;
        }
        for (int unit = 0; unit < 10; ++unit) {
            char block[200];
            std::snprintf(block, sizeof block, "{entity \"%s\" 0x%04x {position %g 14 0} {\"t.mover\" {velocity 0 1.5}}}\n",
                          unit % 2 ? "walker" : "pusher", kCrates + 11 + unit, 20.0 + 3 * unit);
            walks += block;
        }
        File("Map/Walks/MAP", walks);
        File("Map/Walks/Mis.MI", "");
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

// How many of the count entities from the id first on are simulated.
int Simulated(int first, int count)
{
    int simulated = 0;
    for (int id = first; id < first + count; ++id)
        simulated += xPhysics::Simulating(Find(eEntityId(uint16_t(id))));
    return simulated;
}

// Runs the map's 600 quants twice, the first time calling after; the
// second run's trace must agree with the first's quant by quant. The first
// run's trace.
xTest::eQuantTrace RunTwice(const char* where, const xTest::eSceneRunner::eAfterQuant& after)
{
    xTest::eSceneRunner first, second;
    first.Load(xScene::eLocation(where));
    World();
    first.Run(600, after);
    second.Load(xScene::eLocation(where));
    World();
    second.Run(600);
    EXPECT_EQ(xTest::CompareTraces(first.Trace(), second.Trace()), "");
    return first.Trace();
}

TEST_F(PhysicsRun, FallingCratesGiveOneChecksumRunAfterRun)
{
    int falling = 0, resting = 0;
    const xTest::eQuantTrace trace = RunTwice("Map2:Mis", [&](uint32_t quant) {
        if (quant == 1)
            falling = Simulated(1, 70);
        if (quant == 600)
            resting = 70 - Simulated(1, 70);
    });
    // Every crate moved, and most of them came to rest.
    EXPECT_EQ(falling, 70);
    EXPECT_GT(resting, 35);
    ASSERT_EQ(trace.size(), 600u);
    EXPECT_EQ(trace.back().checksum, 0xce69bb9au);
}

TEST_F(PhysicsRun, UnitsWalkingIntoTheTowersGiveOneChecksumRunAfterRun)
{
    int falling = 0, units = -1;
    float walked = 0;
    const xTest::eQuantTrace trace = RunTwice("Walks:Mis", [&](uint32_t quant) {
        if (quant == 1) {
            falling = Simulated(1, kCrates);
            units = Simulated(kCrates + 1, 20);
        }
        if (quant == 600)
            walked = Find(eEntityId(uint16_t(kCrates + 12)))->Position().y;
    });
    // The crates fell; the units walked, none simulated at first, and a
    // walker went on through the towers.
    EXPECT_EQ(falling, kCrates);
    EXPECT_EQ(units, 0);
    EXPECT_GT(walked, 20.0f);
    ASSERT_EQ(trace.size(), 600u);
    EXPECT_EQ(trace.back().checksum, 0x45c36e61u);
}

}  // namespace
