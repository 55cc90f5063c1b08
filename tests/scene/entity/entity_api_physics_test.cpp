// The body's quantities with and without extenders that answer, and the
// arithmetic of the pushes.
#include <gtest/gtest.h>

#include "entity_support.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/internal/entity_api_impulse.h"
#include "support/console_capture.h"

using namespace xEntity;

namespace {

using xTest::eProbe;
using xTest::Plain;

TEST(EntityBody, DefaultsWhenNobodyAnswers)
{
    xTest::eOpenEntity entity;
    entity.Scale(2);
    EXPECT_EQ(Mass(&entity), 0.0f);
    EXPECT_EQ(Velocity(&entity), Vec3(0, 0, 0));
    // The default radius follows the scale, 0.5 * 2 = 1, while the height below stays 0.5 at a
    // scale of 2.
    EXPECT_FLOAT_EQ(Radius(&entity), 1.0f);
    EXPECT_FLOAT_EQ(Height(&entity), 0.5f);
    EXPECT_FALSE(Stationary(&entity));

    EXPECT_EQ(Mass(nullptr), 0.0f);
    EXPECT_EQ(Velocity(nullptr), Vec3(0, 0, 0));
    // Without an entity there is no radius at all, yet the height keeps the same 0.5 as for an
    // entity nobody answers for.
    EXPECT_EQ(Radius(nullptr), 0.0f);
    EXPECT_FLOAT_EQ(Height(nullptr), 0.5f);
    EXPECT_FALSE(Stationary(nullptr));
}

TEST(EntityBody, EveryExtenderAddsItsMassAndTheFirstGivesTheVelocity)
{
    xTest::eLog log;
    xTest::eOpenEntity entity;
    // One handler serves both notifications, so it looks at the code before it casts; the else
    // branch holds because the probes hook it to these two ids alone.
    const auto massAndSpeed = [](float mass, Vec3 speed) {
        return [mass, speed](eProbe&, eNotify& n) {
            if (n.code == static_cast<uint32_t>(NC_GetMass::Id()))
                static_cast<NC_GetMass&>(n).Add(mass);
            else
                static_cast<NC_GetVelocity&>(n).Value(speed);
        };
    };
    // The hull is attached before the cargo, and that order decides which velocity wins.
    for (auto [name, mass, speed] : {std::tuple{"hull", 3.0f, Vec3(1, 2, 3)}, std::tuple{"cargo", 4.5f, Vec3(9, 9, 9)}}) {
        eProbe* probe = entity.Probe(name, {Plain<NC_GetMass>(), Plain<NC_GetVelocity>()}, &log);
        probe->On(NC_GetMass::Id(), massAndSpeed(mass, speed));
        probe->On(NC_GetVelocity::Id(), massAndSpeed(mass, speed));
    }
    EXPECT_FLOAT_EQ(Mass(&entity), 7.5f);
    EXPECT_EQ(Velocity(&entity), Vec3(1, 2, 3));
    // The masses add up to 3 + 4.5 = 7.5, so both probes see code 37. The velocity call, code 38,
    // ends with the hull's answer and never reaches the cargo.
    EXPECT_EQ(log, (xTest::eLog{"hull:37", "cargo:37", "hull:38"}));
}

TEST(EntityFalldown, AnExtenderThatAnswersMakesItFallWithoutRandomDraws)
{
    xTest::eLog log;
    xTest::eOpenEntity entity;
    entity.Probe("tree", {Plain<NC_Falldown>()}, &log)->On(NC_Falldown::Id(), [](eProbe&, eNotify& n) { n.Answer(); });
    // The generator is shared with other code, so its draw count is compared with the one before
    // the call, not with a fixed number.
    const uint32_t draws = xRnd::randomizer->count;
    Falldown(&entity);
    EXPECT_EQ(log, xTest::eLog{"tree:44"});
    EXPECT_EQ(xRnd::randomizer->count, draws);
    Falldown(nullptr);
    EXPECT_EQ(xRnd::randomizer->count, draws);
}

TEST(EntityFalldown, TheSpinIsLevelAndFixedByTheGenerator)
{
    // A generator of its own with a fixed state makes the three draws, and so the spin, the same
    // on every run.
    xRnd::eRandomizer random;
    random.state = 12345;
    const Vec3 spin = xInternal::FalldownSpin(random);
    EXPECT_EQ(random.count, 3u);
    // Draws 4700428 (y), 16548286 (x) and 1300493 (the speed).
    EXPECT_NEAR(spin.x, 0.0369844f, 1e-6f);
    EXPECT_NEAR(spin.y, -0.0167170f, 1e-6f);
    // No draw goes into z, so it is compared exactly; the length below comes from x and y alone.
    EXPECT_EQ(spin.z, 0.0f);
    EXPECT_NEAR(spin.Norm(), 0.0405870f, 1e-6f);
}

// A body at the origin turning at the given speed.
xPhysics::eRigidBody Body(Vec3 inertia, Vec3 spin)
{
    xPhysics::eRigidBody body;
    // The moments may include a zero, as in one case below, and the build still has to succeed.
    // EXPECT is used because ASSERT needs a function that returns void.
    EXPECT_TRUE(body.Build(inertia, 1));
    body.SetAngularVelocity(spin);
    return body;
}

TEST(EntityImpulse, AtMostAQuarterTurnPerQuantGoesToThePoint)
{
    // The blow at x 1 pushing down turns the body about y at 10 rad/s per
    // unit of the smallest moment; a quarter turn in a second is 1.5708 rad/s.
    struct eCase {
        const char* name;
        Vec3 inertia;
        Vec3 spin;
        Vec3 impulse;
        float quant;
        // The part of the impulse, from 0 to 1, that may act at the point.
        float share;
    };
    // The share is the quarter turn divided by the turn in one quant, at most 1. With a spin of 6
    // already about y, the blow's 10 makes 16 rad/s, 1.6 rad in 0.1 s, and 1.5708 / 1.6 = 0.98175.
    // The upward blow gives -10 about y, so the largest component is 0 and nothing is cut. A zero
    // moment or a zero quant gives 0 instead of a division.
    const eCase cases[] = {
        {"below the limit", Vec3(2, 1, 3), Vec3(0, 0, 0), Vec3(0, 0, -10), 0.1f, 1},
        {"above it", Vec3(2, 1, 3), Vec3(0, 0, 0), Vec3(0, 0, -10), 1, 0.15707964f},
        {"the spin it has counts", Vec3(2, 1, 3), Vec3(0, 6, -3), Vec3(0, 0, -10), 0.1f, 0.9817477f},
        {"the largest component counts, by sign", Vec3(2, 1, 3), Vec3(0, 0, 0), Vec3(0, 0, 10), 1, 1},
        {"no moment of inertia", Vec3(3, 0, 3), Vec3(0, 0, 0), Vec3(0, 0, -10), 0.1f, 0},
        {"a quant without length", Vec3(2, 1, 3), Vec3(0, 0, 0), Vec3(0, 0, -10), 0, 0},
    };
    for (const eCase& c : cases) {
        const xPhysics::eRigidBody body = Body(c.inertia, c.spin);
        EXPECT_NEAR(xInternal::ImpulseShare(body, Vec3(1, 0, 0), c.impulse, c.quant), c.share, 1e-5f) << c.name;
    }
}

TEST(EntityImpulse, AnEntityThatPhysicsDoesNotSimulateIsNotPushed)
{
    // Refused before the point is looked at: no line about a zero point.
    xTest::eConsoleCapture console;
    xTest::eOpenEntity entity;
    ImpulsiveForce(&entity, Vec3(0, 0, 0), Vec3(1, 0, 0));
    ImpulsiveForce(nullptr, Vec3(0, 0, 0), Vec3(1, 0, 0));
    EXPECT_EQ(console.Text(), "");
}

}  // namespace
