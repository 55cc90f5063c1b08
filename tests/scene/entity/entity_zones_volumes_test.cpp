// Zones built from the volumes: the boundary box, the obstacle footprint
// inside the walking band, and the radius.
#include <gtest/gtest.h>

#include "entity_volume_support.h"
#include "base/global_module.h"
#include "geometry/bounding_object.h"
#include "scene/entity/entity_flags.h"
#include "zones_support.h"

using namespace xEntity;

namespace {

using xTest::Place;

class ZonesFromVolumes : public xTest::eZonesFixture {
protected:
    // The instances, then their prototypes, then the prototype registry and
    // the materials the loads looked into.
    ~ZonesFromVolumes() override
    {
        world.Clear();
        prototypes.clear();
        GlobalDestroy("mod");
        GlobalDestroy("scene");
    }

    // A spawned instance of a prototype whose one obstacle volume is a box
    // of the sizes on a bone at the height.
    eEntity* Spawned(const char* box, float height, bool anyHeight = false)
    {
        const string text = "{skeleton {bone \"Hull\" {position 0 0 " + std::to_string(height) +
                            "}}} {\"volumes\" {\"Hull\" {bone \"Hull\"} {box " + box + "}}}";
        prototypes.push_back(xTest::VolumePrototype(text));
        xTest::eOpenEntity* e = world.Adopt(xTest::InstanceOf(*prototypes.back()).release());
        e->Id(eEntityId(uint16_t(prototypes.size())));
        e->ConstrainMode(eEntity::eCM_None);
        e->Flag(xFlags::ignore_obstacle_height, anyHeight);
        e->SetPlacementMatrix(Place(0, Vec3(10, 20, 0)), nullptr);
        e->Spawn();
        return e;
    }

    std::vector<std::unique_ptr<eEntity>> prototypes;
};

TEST_F(ZonesFromVolumes, TheBoundaryIsTheBoxAroundTheVolumes)
{
    eEntity* e = Spawned("4 2 2", 1);
    const eZones* zones = Zones(e);
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(*zones->begin(), &zones->BoundaryZone());
    EXPECT_TRUE(zones->BoundaryZone().Enabled());
    EXPECT_TRUE(zones->BoundaryZone().Inserted());
    const xGeometry::eBox3 box = zones->Boundary();
    EXPECT_TRUE(box.min.IsEqual(Vec3(8, 19, 0), 1e-4f)) << box.min.x << " " << box.min.y << " " << box.min.z;
    EXPECT_TRUE(box.max.IsEqual(Vec3(12, 21, 2), 1e-4f)) << box.max.x << " " << box.max.y << " " << box.max.z;
    EXPECT_NEAR(zones->Radius(), std::sqrt(5.0f), 1e-4f);
}

TEST_F(ZonesFromVolumes, OnlyVolumesAcrossTheWalkingBandGiveAnObstacle)
{
    struct eCase {
        float height;
        bool anyHeight;
        bool obstacle;
    };
    // A unit box spans height - 0.5 to height + 0.5 above flat land at 0.
    for (const eCase& c : {eCase{1.6f, false, true}, eCase{1.8f, false, false}, eCase{-0.2f, false, false},
                           eCase{0, false, true}, eCase{1.8f, true, true}}) {
        SCOPED_TRACE(c.height);
        eEntity* e = Spawned("1 1 1", c.height, c.anyHeight);
        EXPECT_EQ(Zones(e)->Obstacle() != nullptr, c.obstacle);
        EXPECT_EQ(Obstacles().size(), c.obstacle ? 1u : 0u);
        world.Destroy(e);
    }
}

// Box corners fit a box of smaller area than the circle around them.
TEST_F(ZonesFromVolumes, BoxVolumesGiveAnOrientedBoxFootprint)
{
    struct eCase {
        const char* box;
        const char* kind;
    };
    for (const eCase& c : {eCase{"6 1 1", "eObb2"}, eCase{"1 1 1", "eObb2"}}) {
        SCOPED_TRACE(c.box);
        eEntity* e = Spawned(c.box, 0.5f);
        ASSERT_NE(Zones(e)->Obstacle(), nullptr);
        EXPECT_STREQ(Zones(e)->Obstacle()->Source()->ClassName(), c.kind);
        EXPECT_TRUE(Zones(e)->ObstacleFromVolumes());
        world.Destroy(e);
    }
}

}  // namespace
