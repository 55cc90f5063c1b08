// How a vehicle sits on the land: its tilt and the slope's heading, the
// plane under its supports, the fall into physics, and its wheels.
#include <gtest/gtest.h>

#include <cmath>

#include "features/chassis_vehicle.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_simulator.h"
#include "vehicle_fixture.h"

using namespace xEntity;

namespace {

// Radians in one degree, so 30 * kDegree is about 0.5236. Place and the slope getters work in
// radians.
constexpr float kDegree = 0.017453292f;

class VehicleGround : public xFeaturesTest::VehicleFixture {};

TEST_F(VehicleGround, TheSlopeIsTheTiltAndItsHeadingIsTakenFromUphill)
{
    // Place lowers the front for a positive angle, so uphill is the negative tilt. The slope
    // itself has no sign; the direction shows in the heading alone.
    const struct {
        float tilt, slope, heading;
    } cases[] = {
        {-30 * kDegree, 30 * kDegree, 0},             // facing uphill
        {30 * kDegree, 30 * kDegree, 180 * kDegree},  // facing downhill
        {0, 0, 90 * kDegree},                         // level: no uphill
    };
    Load("{currentgeardir 0}");
    for (const auto& c : cases) {
        Place(0, 0, c.tilt);
        // Slope and heading are read after this call so that they reflect the placement just made.
        vehicle->EvaluateSlope();
        EXPECT_NEAR(vehicle->Slope(), c.slope, 1e-4f) << c.tilt;
        EXPECT_NEAR(vehicle->SlopeHeading(), c.heading, 1e-3f) << c.tilt;
    }
    Place(0, 0, -30 * kDegree);
    vehicle->EvaluateSlope();
    // Half of gravity, since sin 30° is 0.5, and negative because the vehicle faces uphill and is
    // held back.
    EXPECT_NEAR(vehicle->GravityAcceleration(), -9.81f * 0.5f, 1e-3f);
    Load("{dontuseslope}");
    vehicle->EvaluateSlope();
    // The body is still tilted by 30°, so the zeros come from the setting and not from level
    // ground.
    EXPECT_EQ(vehicle->Slope(), 0);
    EXPECT_EQ(vehicle->SlopeHeading(), 0);
}

TEST_F(VehicleGround, TooSteepAStandingVehicleAnswersAndAMovingOneFalls)
{
    Load("{locomotion {fallslope 45}}");
    auto* simulator = static_cast<xPhysics::eSimulator*>(entity.ExtenderCreate("simulator"));
    ASSERT_NE(simulator, nullptr);
    simulator->Able(true);
    // Just under the 45° limit, to pin the threshold down closely.
    Place(0, 0, 44.99f * kDegree);
    EXPECT_FALSE(vehicle->CheckStartPhysics());
    Place(0, 0, 50 * kDegree);
    EXPECT_TRUE(vehicle->CheckStartPhysics());
    // True from CheckStartPhysics means too steep, not that physics has begun: the vehicle is
    // standing, so the simulator stays idle until a velocity is set.
    EXPECT_FALSE(xPhysics::Simulating(&entity));
    vehicle->SetVelocity(Vec3(1, 0, 0));
    EXPECT_TRUE(vehicle->CheckStartPhysics());
    EXPECT_TRUE(xPhysics::Simulating(&entity));
}

TEST_F(VehicleGround, SeventyDegreesIsNotYetUpsideDown)
{
    // 69.9 and 70.1 bracket the limit from both sides, leaving rounding no say in the result.
    Place(0, 0, 69.9f * kDegree);
    EXPECT_FALSE(vehicle->UpsideDown());
    EXPECT_TRUE(vehicle->BoardEnabled());
    Place(0, 0, 70.1f * kDegree);
    EXPECT_TRUE(vehicle->UpsideDown());
    EXPECT_FALSE(vehicle->Working());
}

TEST_F(VehicleGround, FewerThanThreeSupportsStandOnTheRectangleMoreOnThemselves)
{
    // A front support reaching lower than the rear ones lifts the nose.
    vehicle->Supports() = {{Vec3(2, 0, -1)}, {Vec3(-2, 1, 0)}};
    Matrix34 m;
    const Vec3 at(3, 4, 7);
    const Vec3 facing(0, 2, 5);
    // The height 7 and the rise in facing are both ignored: the body is put on the land at 0 and
    // faces along the flattened, normalised direction. With two supports their uneven heights
    // don't tilt it either.
    vehicle->GetPlacement(m, &at, &facing);
    EXPECT_TRUE(m.AxisZ().IsEqual(Vec3(0, 0, 1), 1e-5f));
    EXPECT_TRUE(m.AxisX().IsEqual(Vec3(0, 1, 0), 1e-5f));
    EXPECT_TRUE(m.Position().IsEqual(Vec3(3, 4, 0), 1e-5f));
    vehicle->Supports().push_back({Vec3(-2, -1, 0)});
    vehicle->GetPlacement(m, &at, &facing);
    // The front support hangs 1 lower over a length of 4, so the nose rises by a quarter: the
    // front axis gets a z of 1/√17, about 0.24. The rear pair is level, so there is no roll.
    EXPECT_GT(m.AxisX().z, 0.1f);
    EXPECT_NEAR(m.AxisX().x, 0, 1e-5f);
    EXPECT_NEAR(m.AxisY().z, 0, 1e-5f);
}

TEST_F(VehicleGround, WheelsWithoutTheirOwnRadiusRollOnTheSkeletonsRadius)
{
    entity.CreateSkeleton();
    eSkeleton* skeleton = entity.Skeleton();
    // A null radius leaves the bone without the parameter, which is a different case from the "-1"
    // used below.
    auto add = [&](xBone::eBone* bone, const char* name, const char* radius, xBone::eBone* parent) {
        bone->Name(eTag(name));
        if (radius)
            bone->Parameters().entries.push_back({"radius", radius});
        bone->LinkTo(parent);
        return bone;
    };
    xBone::eBone* basis = add(new xBone::eBone, "basis", nullptr, skeleton);
    basis->Parameters().entries.push_back({"wheelradius", "0.5"});
    auto* left = static_cast<xBone::eRevoluteBone*>(add(new xBone::eRevoluteBone, "Wheel_L", nullptr, basis));
    add(new xBone::eRevoluteBone, "wheel_r", "-1", basis);
    auto* small = static_cast<xBone::eRevoluteBone*>(add(new xBone::eRevoluteBone, "wheel_s", "0.25", left));
    add(new xBone::eBone, "wheel_plain", "0.3", basis);
    add(new xBone::eBone, "support_a", nullptr, basis);
    vehicle->UpdateBones();
    EXPECT_FLOAT_EQ(vehicle->WheelRadius(), 0.5f);
    ASSERT_EQ(vehicle->Wheels().size(), 3u);
    // The order follows the bone tree depth first: Wheel_L, its child wheel_s, then wheel_r. Both
    // the missing radius and the negative one fall back to 0.5, and wheel_plain is left out
    // because it isn't a revolute bone.
    const float radii[] = {0.5f, 0.25f, 0.5f};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(vehicle->Wheels()[i].radius, radii[i]) << i;
    ASSERT_EQ(vehicle->SupportBones().size(), 1u);
    // The support bone sits at height 0 and its contact point is lowered by the wheel radius.
    EXPECT_FLOAT_EQ(vehicle->SupportBones()[0].point.z, -0.5f);
    vehicle->MoveWheels(0.1f);
    // The angle is distance over radius: 0.1 / 0.5 = 0.2 and 0.1 / 0.25 = 0.4 radians.
    EXPECT_NEAR(left->Value(), 0.2f, 1e-5f);
    EXPECT_NEAR(small->Value(), 0.4f, 1e-5f);

    const struct {
        const char* parameter;
        const char* value;
        const char* error;
    } faults[] = {
        {"wheelradius", "0", "Wheel radius is zero"},
        {"radius", "0.000001", "Invalid bone \"wheel_s\" radius in entity "},
    };
    for (const auto& f : faults) {
        // The first letter picks the bone that holds the parameter: "wheelradius" belongs to
        // basis, "radius" to the small wheel.
        xBone::eBone* holder = f.parameter[0] == 'w' ? basis : small;
        holder->Parameters().entries.clear();
        holder->Parameters().entries.push_back({f.parameter, f.value});
        // rfind from position 0 is a prefix test, needed because the second message continues
        // after the text listed here.
        EXPECT_EQ(xTest::ErrorTextOf([&] { vehicle->UpdateBones(); }).rfind(f.error, 0), 0u) << f.error;
        holder->Parameters().entries.clear();
        // The valid skeleton radius is restored, otherwise the next case would fail on it before
        // reaching the wheel's own radius.
        if (holder == basis)
            basis->Parameters().entries.push_back({"wheelradius", "0.5"});
    }
}

}  // namespace
