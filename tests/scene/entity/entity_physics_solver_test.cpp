// The impulse solver on small islands: what it leaves alone, the speed a
// penetrating or bouncing body leaves with, friction, the bound on its
// iterations and the closing velocities it keeps of every contact.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_contact.h"
#include "scene/entity/internal/entity_physics_solver.h"

using namespace xEntity::xPhysics;

namespace {

constexpr float kTau = 0.08f;
constexpr float kDt = 0.055f;
constexpr float kEps = 0.0025f;

// A cube of mass 20 and side 1, centred at centre, moving at velocity.
eRigidBody Box(const Vec3& centre, const Vec3& velocity)
{
    eRigidBody body;
    const float moment = 20.0f / 12 * 2;
    EXPECT_TRUE(body.Build(Vec3(moment, moment, moment), 20));
    body.SetBodyPosition(centre);
    body.SetVelocity(velocity);
    body.Update();
    return body;
}

void Solve(std::vector<eContact>& contacts)
{
    Physics::ResolveContacts(contacts.data(), static_cast<int>(contacts.size()), 2, kTau, kDt, kEps, 0.5f);
}

// A contact right under the box's centre, on the static world.
eContact Under(eRigidBody& box, const Vec3& normal, float depth, float friction, float restitution)
{
    Vec3 point = box.ComPosition();
    point.DisplaceU(normal, -0.5f);
    return eContact(&box, nullptr, point, normal, depth, friction, restitution);
}

TEST(ContactSolver, SeparatingAndSlowlyClosingContactsAreLeftAlone)
{
    for (float vz : {1.0f, 0.0f, -0.0024f / 1.3f}) {
        eRigidBody box = Box(Vec3(0, 0, 0.5f), Vec3(2, 0, vz));
        std::vector<eContact> contacts{Under(box, Vec3(0, 0, 1), 0, 0.5f, 0.3f)};
        Solve(contacts);
        EXPECT_EQ(box.Velocity(), Vec3(2, 0, vz)) << vz;
        EXPECT_EQ(box.AngularVelocity(), Vec3(0, 0, 0)) << vz;
    }
}

TEST(ContactSolver, PenetrationAndBounceSetTheSpeedOfLeaving)
{
    const struct {
        float vz, depth, restitution;
    } cases[] = {{0, 0.01f, 0.3f}, {0, 0.04f, 0}, {-10, 0, 0.3f}, {-10, 0.02f, 0.3f}};
    for (const auto& c : cases) {
        for (float friction : {0.0f, 0.8f}) {
            eRigidBody box = Box(Vec3(0, 0, 0.5f), Vec3(0, 0, c.vz));
            std::vector<eContact> contacts{Under(box, Vec3(0, 0, 1), c.depth, friction, c.restitution)};
            Solve(contacts);
            const float leaving = -c.restitution * c.vz + kEps + (1 + c.restitution) * c.depth / kTau;
            EXPECT_NEAR(box.Velocity().z, leaving, 1e-4f) << c.vz << " " << c.depth << " " << friction;
            EXPECT_NEAR(box.Velocity().x, 0, 1e-6f);
        }
    }
}

TEST(ContactSolver, WithoutFrictionTheTangentialVelocityStays)
{
    eRigidBody box = Box(Vec3(0, 0, 0.5f), Vec3(3, -2, -4));
    box.SetAngularVelocity(Vec3(0, 0, 1.5f));
    // Off the centre, so that the impulse turns the box as well.
    std::vector<eContact> contacts{eContact(&box, nullptr, Vec3(0.4f, 0.3f, 0), Vec3(0, 0, 1), 0.01f, 0, 0.2f)};
    Solve(contacts);
    EXPECT_EQ(box.Velocity().x, 3.0f);
    EXPECT_EQ(box.Velocity().y, -2.0f);
    EXPECT_GT(box.GetPointVelocity(Vec3(0.4f, 0.3f, 0)).z, 0);
    EXPECT_NE(box.AngularVelocity(), Vec3(0, 0, 1.5f));
}

TEST(ContactSolver, FrictionStopsSlidingOrIsCappedByTheCone)
{
    // A slope of 30 degrees rising along +x; the box slides down it and
    // into it.
    const Vec3 n(-0.5f, 0, 0.8660254f);
    const Vec3 down(-0.8660254f, 0, -0.5f);
    for (float friction : {5.0f, 0.1f}) {
        eRigidBody box = Box(Vec3(0, 0, 0), Vec3(down.x * 4 - n.x, 0, down.z * 4 - n.z));
        std::vector<eContact> contacts{Under(box, n, 0, friction, 0)};
        Solve(contacts);
        Vec3 impulse = box.Velocity() - Vec3(down.x * 4 - n.x, 0, down.z * 4 - n.z);
        impulse.Scale(20);
        const float normal = impulse.x * n.x + impulse.y * n.y + impulse.z * n.z;
        Vec3 tangential = impulse;
        tangential.DisplaceU(n, -normal);
        EXPECT_GT(normal, 0);
        const Vec3 slide = box.GetPointVelocity(contacts[0].point);
        const float along = slide.x * down.x + slide.z * down.z;
        if (friction == 5.0f) {
            // Stopped within the quant: half a step of gravity along the
            // slope is what the quant's integration will add.
            const float gravityAlong = 9.81f * 0.5f * kDt / 2;
            EXPECT_NEAR(along, -gravityAlong, 1e-3f);
            EXPECT_LT(tangential.Norm(), friction * normal);
        } else {
            EXPECT_NEAR(tangential.Norm(), friction * normal, 1e-3f);
            EXPECT_GT(along, 3);
        }
    }
}

TEST(ContactSolver, AConeResponseThatIsNotPositiveGivesTheFrictionlessBounce)
{
    // Outside the cone the edge's response K_nn + mu·K_nt·u is -2 here,
    // which an exact solve for a closing contact never gives (rounding
    // can); the plain division would reverse the impulse. A matrix without
    // an inverse bounces as well.
    const struct {
        Physics::Mat3 k;
        float delta;
    } cases[] = {{{{{1, -3, 0}, {0, 1, 0}, {0, 0, 1}}}, -3}, {{{{2, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, 1.5f}};
    const Vec3 closing(-1, -1, 0);
    for (const auto& c : cases) {
        const Vec3 j = Physics::xInternal::FrictionImpulse(c.k, 1, 0.5f, closing, c.delta);
        EXPECT_FLOAT_EQ(j.x, 1.5f / c.k.m[0][0]);
        EXPECT_EQ(j.y, 0.0f);
        EXPECT_EQ(j.z, 0.0f);
    }
    // Inside the cone the plain solve; on its edge the capped impulse.
    const Physics::Mat3 identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    EXPECT_EQ(Physics::xInternal::FrictionImpulse(identity, 1, 0, Vec3(-1, 0.5f, 0), 1), Vec3(1, -0.5f, 0));
    EXPECT_EQ(Physics::xInternal::FrictionImpulse(identity, 0.25f, 0, Vec3(-1, 0, 2), 1), Vec3(1, 0, -0.25f));
}

TEST(ContactSolver, AnIslandOfOneContactTakesAtMostFourImpulses)
{
    // A restitution of -2 asks for ever more: each impulse doubles the
    // separating speed and adds the tolerance, four times.
    eRigidBody box = Box(Vec3(0, 0, 0.5f), Vec3(0, 0, 1));
    std::vector<eContact> contacts{Under(box, Vec3(0, 0, 1), 0, 0, -2)};
    Solve(contacts);
    EXPECT_NEAR(box.Velocity().z, 16 + 15 * kEps, 1e-4f);
}

TEST(ContactSolver, TheGroundImpulseOfTheLowerBoxReachesTheContactAbove)
{
    eRigidBody lower = Box(Vec3(0, 0, 0.5f), Vec3(0, 0, -2));
    eRigidBody upper = Box(Vec3(0, 0, 1.5f), Vec3(0, 0, -2));
    std::vector<eContact> contacts;
    for (float x : {-0.5f, 0.5f}) {
        contacts.emplace_back(&upper, &lower, Vec3(x, 0, 1), Vec3(0, 0, 1), 0, 0.5f, 0);
        contacts.emplace_back(&lower, nullptr, Vec3(x, 0, 0), Vec3(0, 0, 1), 0, 0.5f, 0);
    }
    Solve(contacts);
    // Both slowed, and every closing velocity is that of the bodies now.
    EXPECT_GT(lower.Velocity().z, -1);
    EXPECT_GT(upper.Velocity().z, -1);
    for (const eContact& c : contacts) {
        Vec3 u = c.a->GetPointVelocity(c.point);
        if (c.b)
            u -= c.b->GetPointVelocity(c.point);
        EXPECT_NEAR(c.closing.x, u.x * c.normal.x + u.y * c.normal.y + u.z * c.normal.z, 1e-4f);
    }
}

}  // namespace
