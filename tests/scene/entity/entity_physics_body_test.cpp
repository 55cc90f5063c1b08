// The rigid body: its set-up and what it refuses, the state vector, the
// fall with and without damping, impulses, the clamps, the step after a
// contact and the rest test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/matrix44.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_contact.h"

using namespace xEntity::xPhysics;

namespace {

// A body that keeps what it reports.
class eReporting : public eRigidBody {
public:
    void Report(const char* message) override { reports.push_back(message); }
    std::vector<std::string> reports;
};

const char* const kTriangle =
    "TOI_body does not follow the triangle rule: TOI_body[0]+TOI_body[1]>TOI_body[2] (and cyclically)";

TEST(RigidBody, SetupRefusesWhatWouldGiveVelocitiesOfNoNumber)
{
    const struct {
        Vec3 inertia;
        float mass;
        const char* report;  // null: accepted
    } cases[] = {
        {Vec3(1, 2, 3), 5, nullptr},  // equality passes
        {Vec3(0, 0, 0), 1, nullptr},
        {Vec3(1, 1, 3), 5, kTriangle},
        {Vec3(3, 1, 1), 5, kTriangle},
        {Vec3(-1, 1, 1), 5, "TOI_body cannot be negative."},
        {Vec3(NAN, 1, 1), 5, "TOI_body cannot be negative."},
        {Vec3(1, 2, 3), 0, "mass must be positive and finite."},
        {Vec3(1, 2, 3), -2, "mass must be positive and finite."},
        {Vec3(1, 2, 3), INFINITY, "mass must be positive and finite."},
        {Vec3(1, 2, 3), NAN, "mass must be positive and finite."},
    };
    for (const auto& c : cases) {
        eReporting body;
        body.SetGravity(Vec3(0, 0, -1));
        const bool accepted = body.Build(c.inertia, c.mass);
        EXPECT_EQ(accepted, c.report == nullptr) << c.inertia.x << " " << c.mass;
        if (c.report) {
            EXPECT_EQ(body.reports, std::vector<std::string>{c.report});
            // Unchanged: the box of the defaults under the gravity it had.
            EXPECT_EQ(body.Mass(), 20.0f);
            EXPECT_EQ(body.Inertia(), Vec3(6041.6665f, 11541.667f, 10833.333f));
            EXPECT_EQ(body.GravityVector(), Vec3(0, 0, -1));
        } else {
            EXPECT_TRUE(body.reports.empty());
            EXPECT_EQ(body.Mass(), c.mass);
            EXPECT_EQ(body.Gravity(), -9.81f);
        }
    }
}

TEST(RigidBody, AZeroMomentMeansNoTurningAboutThatAxis)
{
    eRigidBody body;
    ASSERT_TRUE(body.Build(Vec3(0, 0, 0), 1));
    body.ImpulsiveForceAtPoint(Vec3(0, 0, 5), Vec3(1, 0, 0));
    body.Update();
    EXPECT_EQ(body.AngularVelocity(), Vec3(0, 0, 0));
    EXPECT_EQ(body.Velocity(), Vec3(0, 0, 5));

    ASSERT_TRUE(body.Build(Vec3(0, 2, 2), 1));
    body.SetWorld(Matrix34(Matrix33().SetRotateZ(0.5f), Vec3(0, 0, 0)));
    body.ImpulsiveForceAtPoint(Vec3(0, 0, 4), Vec3(1, 0, 0));
    body.Integrate(0.033f);
    for (int i = 0; i < 30; ++i)
        body.Integrate(0.033f);
    for (float v : {body.AngularVelocity().x, body.AngularVelocity().y, body.AngularVelocity().z})
        EXPECT_TRUE(std::isfinite(v));
    // The turn about the body's y axis the moment of 2 allows, none about x.
    EXPECT_NEAR(body.AngularVelocityLocal().x, 0, 1e-6f);
    EXPECT_GT(std::fabs(body.AngularVelocityLocal().y), 0.1f);
}

TEST(RigidBody, StateVectorTransformAndTheZeroQuaternion)
{
    eRigidBody body;
    const float in[13] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    body.SetState(in);
    EXPECT_TRUE(body.Dirty());
    body.Update();
    float out[13];
    body.GetState(out);
    const float expected[13] = {1, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(out[i], expected[i]) << i;

    // A quarter turn about z: the body's x axis is the world's y.
    const float turned[13] = {2, 0, 0, 2, 1, 2, 3, 0, 0, 0, 0, 0, 0};
    body.SetState(turned);
    body.Update();
    Matrix44 t;
    body.GetTransform(t);
    const float rows[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(t.e[i], rows[i], 1e-6f) << i;
}

TEST(RigidBody, TheEntityFrameBesideTheCentreOfMass)
{
    eRigidBody body;
    const Matrix34 entity(Matrix33().SetRotateZ(1.5707964f), Vec3(10, 0, 0));
    // The centre of mass one unit above and one along the entity's x.
    body.SetComPosition(entity.Xform(Vec3(1, 0, 1)), entity);
    body.SetWorld(entity);
    EXPECT_FALSE(body.IsStable());
    EXPECT_TRUE(body.ComPosition().IsEqual(Vec3(10, 1, 1), 1e-5f));
    body.Update();
    Matrix34 back;
    body.GetWorld(back);
    EXPECT_TRUE(back.IsEqual(entity, 1e-5f));
    body.SetAngularVelocity(Vec3(0, 0, 2));
    body.SetVelocity(Vec3(1, 0, 0));
    EXPECT_TRUE(body.GetPointVelocity(Vec3(11, 1, 1)).IsEqual(Vec3(1, 2, 0), 1e-6f));
}

// Falls from rest for seconds in quants of dt; the vertical speeds.
std::vector<float> Fall(float damping, float seconds, float dt)
{
    eRigidBody body;
    body.SetLinearDamping(damping);
    std::vector<float> speeds;
    for (float t = 0; t < seconds; t += dt) {
        body.Integrate(dt);
        speeds.push_back(body.Velocity().z);
    }
    return speeds;
}

TEST(RigidBody, DampedFallApproachesTheTerminalSpeedAndNeverPassesIt)
{
    const std::vector<float> speeds = Fall(2, 20, 0.033f);
    float last = 0;
    for (float v : speeds) {
        EXPECT_LT(v, last);
        EXPECT_GE(v, -19.62f);
        last = v;
    }
    EXPECT_NEAR(speeds.back(), -19.62f, 0.01f);
}

TEST(RigidBody, UndampedFallHasConstantAcceleration)
{
    eRigidBody body;
    body.SetLinearDamping(0);
    body.SetBodyPosition(Vec3(0, 0, 100));
    for (int i = 1; i <= 30; ++i) {
        body.Integrate(0.05f);
        EXPECT_NEAR(body.Acceleration().z, -9.81f, 1e-4f) << i;
        EXPECT_NEAR(body.Velocity().z, -9.81f * 0.05f * i, 1e-4f) << i;
    }
    EXPECT_NEAR(body.ComPosition().z, 100 - 0.5f * 9.81f * 1.5f * 1.5f, 1e-3f);
}

TEST(RigidBody, AnImpulseActsAtUpdateOrAtTheNextIntegrate)
{
    eRigidBody now, later;
    for (eRigidBody* body : {&now, &later}) {
        body->SetGravity(Vec3(0, 0, 0));
        body->ImpulsiveForce(Vec3(40, 0, 0));
    }
    now.Update();
    EXPECT_EQ(now.Velocity(), Vec3(2, 0, 0));
    EXPECT_EQ(later.Velocity(), Vec3(0, 0, 0));
    later.Integrate(0.033f);
    now.Integrate(0.033f);
    // Damped alike from then on, each impulse once.
    EXPECT_EQ(later.Velocity(), now.Velocity());
    EXPECT_LT(later.Velocity().x, 2.0f);
    EXPECT_GT(later.Velocity().x, 1.9f);
}

TEST(RigidBody, SpeedsAreClampedBeforeTheStep)
{
    eRigidBody body;
    body.SetGravity(Vec3(0, 0, 0));
    body.SetLinearDamping(0);
    body.SetAngularDamping(0);
    ASSERT_TRUE(body.Build(Vec3(1, 1, 1), 1));
    body.SetGravity(Vec3(0, 0, 0));
    body.SetVelocity(Vec3(0, 300, 0));
    body.SetAngularVelocity(Vec3(0, 0, 100));
    const float dt = 0.033f;
    body.Integrate(dt);
    EXPECT_NEAR(body.Velocity().y, 250, 1e-3f);
    EXPECT_NEAR(body.AngularVelocity().z, 3.1415927f / (2 * dt), 1e-3f);
}

TEST(RigidBody, OnlyTheIntegrateAfterAContactTakesTheFirstOrderStep)
{
    eRigidBody body;
    body.SetVelocity(Vec3(3, 0, 2));
    body.SetAngularVelocity(Vec3(0.5f, 0.2f, 0));
    eRigidBody euler = body;
    const eContact contact(&body, nullptr, Vec3(0, 0, -1), Vec3(0, 0, 1), 0, 0, 0);
    EXPECT_TRUE(body.ContactThisStep());
    body.Integrate(0.033f);
    euler.Step(0.033f, false);
    EXPECT_FALSE(body.ContactThisStep());
    EXPECT_EQ(body.Velocity(), euler.Velocity());
    EXPECT_EQ(body.ComPosition(), euler.ComPosition());
    EXPECT_EQ(body.AngularVelocity(), euler.AngularVelocity());

    eRigidBody fourth = euler, first = euler;
    fourth.StepFourthOrder(0.033f);
    first.Step(0.033f, false);
    body.Integrate(0.033f);
    EXPECT_EQ(body.Velocity(), fourth.Velocity());
    EXPECT_EQ(body.ComPosition(), fourth.ComPosition());
    // Under damping the two steps differ.
    EXPECT_NE(body.Velocity(), first.Velocity());
}

// A body left at position with velocity in quants of dt; whether it is
// stable after its first three rest tests (at 0.6, 1.2 and 1.8 s).
std::vector<bool> RestTests(const Vec3& position, const Vec3& velocity, float dt, bool forced)
{
    eRigidBody body;
    body.SetGravity(Vec3(0, 0, 0));
    body.SetLinearDamping(0);
    body.SetForceUnstable(forced);
    body.SetBoundApogees(Vec3(1, 1, 1));
    body.SetBodyPosition(position);
    body.SetVelocity(velocity);
    std::vector<bool> results;
    const int quants = static_cast<int>(2.1f / dt + 0.5f);
    for (int i = 1; i <= quants; ++i) {
        body.Integrate(dt);
        // Between two tests, well away from both.
        for (float sample : {0.9f, 1.5f, 2.1f})
            if (std::fabs(i * dt - sample) < dt / 2)
                results.push_back(body.IsStable());
    }
    return results;
}

TEST(RigidBody, TheRestTest)
{
    using eResults = std::vector<bool>;
    // At rest at the origin the first test passes, away from it only the
    // second; a body forced unstable never.
    EXPECT_EQ(RestTests(Vec3(0, 0, 0), Vec3(0, 0, 0), 0.02f, false), (eResults{true, true, true}));
    EXPECT_EQ(RestTests(Vec3(5, 0, 0), Vec3(0, 0, 0), 0.02f, false), (eResults{false, true, true}));
    EXPECT_EQ(RestTests(Vec3(5, 0, 0), Vec3(0, 0, 0), 0.02f, true), (eResults{false, false, false}));
    // 0.2 units a second moves about 0.12 between tests: rest with steps of
    // 0.1 s, whose thresholds are five times those of 0.02 s.
    EXPECT_EQ(RestTests(Vec3(0, 0, 0), Vec3(0.2f, 0, 0), 0.02f, false), (eResults{false, false, false}));
    EXPECT_EQ(RestTests(Vec3(0, 0, 0), Vec3(0.2f, 0, 0), 0.1f, false), (eResults{true, true, true}));
}

}  // namespace
