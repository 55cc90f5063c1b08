// The ship's simulator: the hull's extents, floating at the waterline with
// the drift damped, and the lift of a hull that lost floating volumes.
#include "features/simulator_water.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "chassis_fixture.h"
#include "features/chassis_water.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene.h"
#include "support/shore_land.h"
#include "tests/support/repository_fixture.h"

using namespace xEntity;

namespace {

// A cog on a lake west of x = 0 whose surface is at height 1, floating 0.5
// deep: three floating boxes of 2 along its keel, at the bow, amidships and
// at the stern, 4 apart.
class Cog : public RepositoryTest {
protected:
    Cog() : delta_(eQuantImpl::delta)
    {
        xFeaturesTest::StartModulesOnce();
        GlobalDestroy("mod");
        Write("d/Entity/Ships/Cog.def",
              "{entity {constrain none}}"
              " {volumes {\"Bow\" {position 4 0 0} {box 2 2 2} {able {float 1}}}"
              " {\"Mid\" {box 2 2 2} {able {float 1}}}"
              " {\"Stern\" {position -4 0 0} {box 2 2 2} {able {float 1}}}}"
              " {\"chassis.water\" {waterline 0.5}}"
              " {\"simulator.water\" {able} {mass 10}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene.Create();
        scene.Init();
        xFeaturesTest::MapAboutTheOrigin();
        ship = xEntity::eSpawn(xRaw::eId("cog")).Position(Vec3(-20, 0, 0.5f));
        simulator = dynamic_cast<xPhysics::eWaterborneSimulator*>(xPhysics::Simulator(ship));
    }
    ~Cog() override
    {
        eQuantImpl::delta = delta_;
        scene.Destroy();
        GlobalDestroy("mod");
    }

    // Levels the ship at the height, turned by the heading.
    void Place(float z, float heading = 0, float x = -20)
    {
        Matrix34 m = Matrix34::ID;
        m.Rotation().AxisX() = Vec3(std::cos(heading), std::sin(heading), 0);
        m.Rotation().AxisY() = Vec3(-std::sin(heading), std::cos(heading), 0);
        m.Position() = Vec3(x, 0, z);
        ship->SetPlacementMatrix(m, nullptr);
    }
    void Sink(const char* volume) { VolumeFind(ship, eTag(volume))->Able(VA_FLOAT, false); }

    const xTest::eShoreLand lake{0, -9, 1};
    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    eEntity* ship = nullptr;
    xPhysics::eWaterborneSimulator* simulator = nullptr;

private:
    float delta_;
};

TEST_F(Cog, ItIsMadeByNameAndCountsItsPrototypesFloatingVolumesOnSpawn)
{
    ASSERT_NE(simulator, nullptr);
    EXPECT_STREQ(simulator->FullName(), "simulator.water");
    EXPECT_STREQ(simulator->Subname(), "water");
    EXPECT_EQ(simulator->PrototypeFloats(), 3u);
    // Losing a volume later leaves the count as the prototype has it.
    Sink("bow");
    NC_Spawn().Send(ship);
    EXPECT_EQ(simulator->PrototypeFloats(), 3u);
}

TEST_F(Cog, TheHullReachesAsFarAsItsFloatingVolumesAlongItsOwnAxesOr60WithoutAny)
{
    const struct {
        float heading;
        bool floats;
        float length, width;
    } cases[] = {{0, true, 10, 2}, {1.5707964f, true, 10, 2}, {0.5f, false, 60, 60}};
    for (const auto& c : cases) {
        Place(0.5f, c.heading);
        if (!c.floats)
            for (const char* volume : {"bow", "mid", "stern"})
                Sink(volume);
        ASSERT_TRUE(xPhysics::SimulationTry(ship, SR_FORCED, "test")) << c.heading;
        EXPECT_NEAR(simulator->HalfLength(), c.length, 1e-4f) << c.heading;
        EXPECT_NEAR(simulator->HalfWidth(), c.width, 1e-4f) << c.heading;
        xPhysics::SimulationEnd(ship);
    }
}

TEST_F(Cog, DroppedAboveTheWaterItFloatsJustUnderItsWaterlineAndItsDriftDiesAwayIn04Seconds)
{
    Place(2);
    ASSERT_TRUE(xPhysics::SimulationTry(ship, SR_FORCED, "test"));
    xPhysics::eRigidBody* body = xPhysics::RigidBody(ship);
    ASSERT_NE(body, nullptr);
    body->SetVelocity(Vec3(3, 0, 0));
    eQuantImpl::delta = 0.04f;
    for (int quant = 0; quant < 25; ++quant)
        simulator->SimulateMovement();
    ASSERT_TRUE(xPhysics::Simulating(ship));
    // e^(-1 / 0.4) of it after a second; the water's damping of 0.2 s would
    // leave 0.007 of it, the air's 2 s 0.6.
    EXPECT_GT(body->Velocity().x / 3, 0.06f);
    EXPECT_LT(body->Velocity().x / 3, 0.12f);
    // Held in motion, that the rest test does not end it on the way.
    body->SetForceUnstable(true);
    float low = 1e38f, high = -1e38f;
    for (int quant = 0; quant < 400; ++quant) {
        simulator->SimulateMovement();
        if (quant >= 300) {
            low = std::min(low, ship->Position().z);
            high = std::max(high, ship->Position().z);
        }
    }
    // The surface at 1 less the ship's waterline of 0.5: the lift that ends
    // there keeps the hull bobbing just under it.
    EXPECT_GT(low, 0.4f);
    EXPECT_LT(high, 0.52f);
    EXPECT_NEAR(ship->Up().z, 1, 1e-3f);
}

// The world inertia times the angular acceleration: the torque that made it.
Vec3 Torque(const xPhysics::eRigidBody& body)
{
    const Physics::Mat3& r = body.Rotation();
    const Vec3 local = r.Transposed(body.AngularAcceleration());
    const Vec3 scaled(local.x * body.Inertia().x, local.y * body.Inertia().y, local.z * body.Inertia().z);
    return r * scaled;
}

TEST_F(Cog, AnIntactHullIsLiftedAtItsCornersAndAHoledOneAtTheVolumesItHasLeft)
{
    const struct {
        float x;
        std::vector<const char*> sunk;
        float liftAt;  // along the keel from the entity's position
        float lift;    // in weights
    } cases[] = {
        {-20, {}, 0, 1.5f},
        // Its bow corners, 10 ahead, are over the land: the stern ones carry it.
        {-7, {}, -10, 0.75f},
        {-20, {"bow"}, -2, 1.5f},
        {-7, {"bow"}, -2, 1.5f},
        {-20, {"bow", "mid"}, -4, 1.5f},
        {-20, {"bow", "mid", "stern"}, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.x) + " less " + std::to_string(c.sunk.size());
        for (const char* volume : {"bow", "mid", "stern"})
            VolumeFind(ship, eTag(volume))->Able(VA_FLOAT, true);
        for (const char* volume : c.sunk)
            Sink(volume);
        // Every point 1 under the surface: half a weight more than the weight.
        Place(-0.5f, 0, c.x);
        ASSERT_TRUE(xPhysics::SimulationTry(ship, SR_FORCED, "test")) << name;
        xPhysics::eRigidBody* body = xPhysics::RigidBody(ship);
        body->SetVelocity(Vec3(0, 0, 0));
        const Vec3 com = body->ComPosition();
        EXPECT_NEAR(com.x, c.x, 1e-4f) << name;
        eQuantImpl::delta = 0.001f;
        simulator->SimulateMovement();
        const float weight = -body->Gravity() * body->Mass();
        const float lift = body->Mass() * (body->Acceleration().z - body->Gravity());
        EXPECT_NEAR(lift / weight, c.lift, 0.01f) << name;
        EXPECT_NEAR(body->Acceleration().x, 0, 1e-3f) << name;
        if (c.lift > 0)
            EXPECT_NEAR(com.x - Torque(*body).y / lift, c.x + c.liftAt, 0.05f) << name;
        else
            EXPECT_LT(body->Velocity().z, 0) << name << ": it sinks";
        xPhysics::SimulationEnd(ship);
    }
}

}  // namespace
