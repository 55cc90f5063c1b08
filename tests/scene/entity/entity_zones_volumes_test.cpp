// Zones built from the volumes: the boundary box, the obstacle footprint
// inside the walking band, and the radius.
#include <gtest/gtest.h>

#include "entity_volume_support.h"
#include "base/global_module.h"
#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "scene/bone/bone.h"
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
        Load(static_cast<eZones*>(e->ExtenderCreate("zones")), PostClass());
        e->Spawn();
        return e;
    }

    std::vector<std::unique_ptr<eEntity>> prototypes;
};

// The ground rectangle of a shape.
xGeometry::eBox2 Rectangle(const xGeometry::eBoundingObject& shape)
{
    xGeometry::eBox2 box{Vec2(0, 0), Vec2(0, 0)};
    xGeometry::Construct(&box, shape);
    return box;
}

void ExpectRectangle(const xGeometry::eBoundingObject& shape, Vec2 min, Vec2 max)
{
    const xGeometry::eBox2 box = Rectangle(shape);
    EXPECT_TRUE(box.min.IsEqual(min, 1e-4f) && box.max.IsEqual(max, 1e-4f))
        << box.min.x << " " << box.min.y << " - " << box.max.x << " " << box.max.y;
}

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

// The hull's bone moves every quant; the boundary follows at the first quant
// (which starts the check at a random point of its first 0.15 s), then once
// every 0.15 s of quant time (quants of 0.04 s).
TEST_F(ZonesFromVolumes, TheBoundaryFollowsMovedBonesAtEachCheckOnly)
{
    eEntity* e = Spawned("2 2 2", 1);
    e->Quantable(eEntity::eQ_Always);
    e->UpdateQuantUsage();
    xBone::eBone* hull = e->Skeleton()->Find(eTag("hull"));
    ASSERT_NE(hull, nullptr);
    const auto boneAt = [](int quant) { return 10 + float(quant + 1); };
    std::vector<int> rebuilt;
    for (int quant = 0; quant < 16; ++quant) {
        hull->MatrixWorld(Place(0, Vec3(boneAt(quant), 20, 1)));
        const float before = Zones(e)->Boundary().min.x;
        Quant(e);
        const float after = Zones(e)->Boundary().min.x;
        if (after != before) {
            rebuilt.push_back(quant);
            EXPECT_NEAR(after, boneAt(quant) - 1, 1e-4f) << quant;
        }
    }
    ASSERT_GE(rebuilt.size(), 4u);
    EXPECT_EQ(rebuilt[0], 0);
    EXPECT_LE(rebuilt[1] - rebuilt[0], 4);
    for (size_t i = 2; i < rebuilt.size(); ++i) {
        const int gap = rebuilt[i] - rebuilt[i - 1];
        EXPECT_TRUE(gap == 3 || gap == 4) << "rebuilt at quant " << rebuilt[i] << " after " << rebuilt[i - 1];
    }
    EXPECT_TRUE(Zones(e)->BoundaryZone().Inserted());
    // The next check catches up with the bone's last move.
    for (int quant = 0; quant < 4; ++quant)
        Quant(e);
    EXPECT_NEAR(Zones(e)->Boundary().min.x, boneAt(15) - 1, 1e-4f);
}

// Scaling rebuilds the obstacle and the boundary from the scaled volumes,
// and the path networks get the new footprint.
TEST_F(ZonesFromVolumes, ScalingRebuildsTheZonesFromTheVolumes)
{
    eEntity* e = Spawned("4 2 2", 1);
    eZone* obstacle = Zones(e)->Obstacle();
    ASSERT_NE(obstacle, nullptr);
    ExpectRectangle(*obstacle->Placed(), Vec2(8, 19), Vec2(12, 21));
    ASSERT_EQ(Obstacles().size(), 1u);

    e->Scale(2);
    ASSERT_EQ(Zones(e)->Obstacle(), obstacle);
    EXPECT_TRUE(Zones(e)->ObstacleFromVolumes());
    ExpectRectangle(*obstacle->Placed(), Vec2(6, 18), Vec2(14, 22));
    const xGeometry::eBox3 box = Zones(e)->Boundary();
    EXPECT_TRUE(box.min.IsEqual(Vec3(6, 18, 0), 1e-4f) && box.max.IsEqual(Vec3(14, 22, 4), 1e-4f))
        << box.min.x << " " << box.min.y << " " << box.min.z << " - " << box.max.x << " " << box.max.y << " " << box.max.z;
    EXPECT_TRUE(obstacle->Inserted());
    ASSERT_EQ(Obstacles().size(), 1u);
    ExpectRectangle(*Obstacles()[0].shape, Vec2(6, 18), Vec2(14, 22));
}

// A spawned entity's zones replaced by another prototype's: the copies are
// placed at once, the boundary is built from the volumes, and the path
// networks hold the new obstacle; without a loaded obstacle one is built
// from the volumes.
TEST_F(ZonesFromVolumes, ZonesCopiedIntoASpawnedEntityAreRebuiltAndPlaced)
{
    eEntity* e = Spawned("1 1 1", 0.5f);
    ASSERT_TRUE(Zones(e)->ObstacleFromVolumes());
    ASSERT_EQ(Obstacles().size(), 1u);
    EXPECT_STREQ(Obstacles()[0].shape->ClassName(), "eObb2");

    eZones prototype;
    Load(&prototype, "{obstacle \"post\" {circle2 {center 1 0} {radius 2}}} {area \"yard\" {circle2 {radius 3}}}");
    Zones(e)->CopyAreas(&prototype, true);
    eZones* zones = Zones(e);
    ASSERT_EQ(zones->end() - zones->begin(), 3);
    ASSERT_NE(zones->Obstacle(), nullptr);
    EXPECT_EQ(zones->Obstacle()->name, eTag("post"));
    EXPECT_TRUE(zones->Obstacle()->Inserted());
    EXPECT_TRUE(zones->GetArea(eTag("yard"))->Inserted());
    EXPECT_TRUE(zones->BoundaryZone().Inserted());
    const xGeometry::eBox3 box = zones->Boundary();
    EXPECT_TRUE(box.min.IsEqual(Vec3(9.5f, 19.5f, 0), 1e-4f)) << box.min.x << " " << box.min.y << " " << box.min.z;
    ASSERT_EQ(Obstacles().size(), 1u);
    ASSERT_STREQ(Obstacles()[0].shape->ClassName(), "eCircle2");
    EXPECT_EQ(static_cast<const xGeometry::eCircle2&>(
                  static_cast<const xGeometry::eBoundingTemplate<xGeometry::eCircle2>&>(*Obstacles()[0].shape))
                  .center,
              Vec2(11, 20));

    eZones empty;
    zones->CopyAreas(&empty, true);
    ASSERT_EQ(zones->end() - zones->begin(), 2);
    ASSERT_NE(zones->Obstacle(), nullptr);
    EXPECT_STREQ(zones->Obstacle()->Source()->ClassName(), "eObb2");
    ASSERT_EQ(Obstacles().size(), 1u);
    EXPECT_STREQ(Obstacles()[0].shape->ClassName(), "eObb2");
}

}  // namespace
