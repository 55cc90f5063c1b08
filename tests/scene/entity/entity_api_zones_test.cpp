// What the entity API reads of the zones: the size and stillness of an
// entity, and the free position around obstacles, bodies and land that the
// entity's movement profile cannot cross.
#include <gtest/gtest.h>

#include <cmath>

#include "entity_volume_support.h"
#include "base/global_module.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_api_position.h"
#include "scene/pp/pp_profile.h"
#include "zones_support.h"

using namespace xEntity;

namespace {

using xTest::Place;

class ApiFromZones : public xTest::eZonesFixture {
protected:
    // The instances, then their prototypes, then the prototype registry and
    // the materials the loads looked into.
    ~ApiFromZones() override
    {
        world.Clear();
        prototypes.clear();
        GlobalDestroy("mod");
        GlobalDestroy("scene");
    }

    // A spawned instance at the point whose one volume is a box of the
    // sizes on a bone at the height, with the prototype's zones block.
    eEntity* Body(const char* box, float height, const Vec3& at, const char* zones = "")
    {
        const string text = "{skeleton {bone \"Hull\" {position 0 0 " + std::to_string(height) +
                            "}}} {\"volumes\" {\"Hull\" {bone \"Hull\"} {box " + box + "}}}" + zones;
        prototypes.push_back(xTest::VolumePrototype(text));
        xTest::eOpenEntity* e = world.Adopt(xTest::InstanceOf(*prototypes.back()).release());
        e->Id(eEntityId(uint16_t(100 + prototypes.size())));
        e->ConstrainMode(eEntity::eCM_None);
        e->SetPlacementMatrix(Place(0, at), nullptr);
        e->Spawn();
        return e;
    }
    // A spawned entity whose obstacle is a circle of the radius around it.
    xTest::eOpenEntity* Post(unsigned short id, const Vec2& at, float radius)
    {
        xTest::eOpenEntity* e = world.Make(id, Place(0, Vec3(at.x, at.y, 0)));
        WithZones(e, "{obstacle {circle2 {center 0 0} {radius " + std::to_string(radius) + "}}}");
        e->Spawn();
        return e;
    }

    std::vector<std::unique_ptr<eEntity>> prototypes;
};

void ExpectFound(const eEntity* e, Vec3 start, float keepAway, const Vec3& found)
{
    SCOPED_TRACE(::testing::Message() << start.x << " " << start.y << " keep away " << keepAway);
    EXPECT_TRUE(GetFreePosition(e, start, 0, keepAway));
    EXPECT_TRUE(start.IsEqual(found, 1e-4f)) << start.x << " " << start.y << " " << start.z;
}

TEST_F(ApiFromZones, SizeAndStillnessAreTheZones)
{
    eEntity* e = Body("4 2 2", 1, Vec3(10, 20, 0));
    ASSERT_NE(Zones(e), nullptr);
    EXPECT_NEAR(Radius(e), std::sqrt(5.0f), 1e-4f);
    // The box from (8, 19, 0) to (12, 21, 2).
    EXPECT_NEAR(Height(e), 0.5f * std::sqrt(24.0f), 1e-4f);
    EXPECT_TRUE(Stationary(e));  // not quanted
    e->Scale(2);
    EXPECT_NEAR(Radius(e), 2 * Zones(e)->Radius(), 1e-5f);
    EXPECT_NEAR(Zones(e)->Radius(), std::sqrt(5.0f), 1e-4f);

    // Zones not sized yet answer what they hold.
    eEntity* fresh = world.Make(1);
    WithZones(fresh, "");
    EXPECT_EQ(Radius(fresh), -1.0f);
    EXPECT_EQ(Height(fresh), 0.0f);  // the point box at the origin

    eEntity* walker = world.Make(2, Place(0, Vec3(4, 4, 0)));
    WithZones(walker, "{obstacle {circle2 {radius 1}}}");
    walker->Quantable(eEntity::eQ_Always);
    walker->UpdateQuantUsage();
    walker->Spawn();
    EXPECT_FALSE(Stationary(walker));
    for (int quant = 0; quant < 4; ++quant)
        Quant(walker);
    EXPECT_TRUE(Stationary(walker));
}

// Posts stand in the path storage (an entity at the origin of the ground
// is not placed yet: these stand east of it); the probe is the entity's own
// circle of radius 1, stepping by 1.
TEST_F(ApiFromZones, TheObstacleProbeKeepsClearOfEveryObstacle)
{
    eEntity* e = Post(1, Vec2(100, 0), 1);
    Post(2, Vec2(105, 0), 2);
    ExpectFound(e, Vec3(120, 0, 7), 0, Vec3(120, 0, 7));
    // Rings around the post until the circles no longer touch.
    ExpectFound(e, Vec3(105, 0, 7), 0, Vec3(102, 1, 0));
    // Next to itself: its own obstacle takes its place.
    ExpectFound(e, Vec3(100, 0, 7), 0, Vec3(98, 1, 0));
    // Out of the keep-away circle of radius 3 around the start.
    ExpectFound(e, Vec3(120, 0, 7), 3, Vec3(117, 3, 0));
}

TEST_F(ApiFromZones, LandTheProfileCannotCrossIsNotFree)
{
    xTest::eSlopedLand land;  // land class 1 west of x = 10, 2 east of it
    xPather::eProfile foot;
    foot.TerrainPenalty(1) = 0;
    foot.TerrainPenalty(2) = -1;
    xTest::eOpenEntity* e = Post(1, Vec2(0, -20), 1);
    eEntity* free = Post(2, Vec2(0, 10), 1);
    ExpectFound(free, Vec3(12, 0, 7), 0, Vec3(12, 0, 7));  // no profile

    e->Probe("pather", {xTest::Plain<NC_GetPather>()}, &log)->On(NC_GetPather::Id(), [&](xTest::eProbe&, eNotify& n) {
        static_cast<NC_GetPather&>(n).Set(&foot);
    });
    ExpectFound(e, Vec3(12, 0, 7), 0, Vec3(9, 0, 0));
    ExpectFound(e, Vec3(5, 0, 7), 0, Vec3(5, 0, 7));
}

// A body of 2 x 2 x 2 at (10, 20): its boundary box steps by the radius of
// the sphere around it, its obstacle footprint by that of the circle.
TEST_F(ApiFromZones, TheBoundaryProbeKeepsClearOfTheBodiesItReaches)
{
    const float sphere = std::sqrt(3.0f), circle = std::sqrt(2.0f);
    eEntity* floating = Body("2 2 2", 5, Vec3(10, 20, 0));  // above the walking band: no obstacle
    ASSERT_EQ(Zones(floating)->Obstacle(), nullptr);
    Body("2 2 2", 5, Vec3(50, 50, 0));  // a body far off takes no place here
    // The boxes meet in height too: the probes start at the bodies' own height.
    ExpectFound(floating, Vec3(10, 20, 0), 0, Vec3(10 - 2 * sphere, 20, 0));
    ExpectFound(floating, Vec3(30, 30, 3), 0, Vec3(30, 30, 3));

    eEntity* standing = Body("2 2 2", 1, Vec3(10, 60, 0));
    ASSERT_NE(Zones(standing)->Obstacle(), nullptr);
    ExpectFound(standing, Vec3(10, 60, 3), 0, Vec3(10 - 2 * circle, 60, 0));
    eEntity* boxed = Body("2 2 2", 1, Vec3(10, 90, 0), "{\"zones\" {useboundaryforfreeposition}}");
    ASSERT_TRUE(Zones(boxed)->UseBoundaryForFreePosition());
    ASSERT_NE(Zones(boxed)->Obstacle(), nullptr);
    ExpectFound(boxed, Vec3(10, 90, 0), 0, Vec3(10 - 2 * sphere, 90, 0));
}

TEST_F(ApiFromZones, ASearchThatFindsNothingEndsAfterFiftyRings)
{
    eEntity* e = Post(1, Vec2(100, 0), 1);
    Post(2, Vec2(100, 0), 200);
    Vec3 position(100, 0, 7);
    EXPECT_FALSE(GetFreePosition(e, position, 0, 0));
    // The last point tested: the top right corner of the fiftieth ring.
    EXPECT_TRUE(position.IsEqual(Vec3(150, 50, 0), 1e-4f)) << position.x << " " << position.y;
}

// Zones that hold no shape yet probe with a circle of half a unit.
TEST_F(ApiFromZones, ZonesWithoutAShapeProbeWithACircle)
{
    eEntity* e = world.Make(1, Place(0, Vec3(10, 20, 0)));
    WithZones(e, "");
    ExpectFound(e, Vec3(30, 30, 7), 0, Vec3(30, 30, 7));
    Body("2 2 2", 5, Vec3(30, 30, 0));
    // The third ring's left column runs up past the body's box.
    ExpectFound(e, Vec3(30, 30, 7), 0, Vec3(28.5f, 32, 0));
}

}  // namespace
