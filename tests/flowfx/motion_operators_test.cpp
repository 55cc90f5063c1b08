// The speed, force and position operators on one particle: where they put
// it, how they change its velocity and how many draws of source 1 they
// take, read from a flow's "init" block as a file would give them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "flowfx/birth.h"
#include "flowfx/flow.h"
#include "flowfx/loading.h"
#include "flowfx/operator_force.h"
#include "flowfx/particle.h"
#include "flowfx/quant_time.h"
#include "flowfx/random.h"
#include "render/context/camera.h"
#include "scene/env/env_wind.h"
#include "support/sdl_text.h"

namespace xParticleFlow {
namespace {

// A flow of one operator, and a particle of it born from an emitter at the
// origin whose axes are the world's turned: X' = y, Y' = z, Z' = x.
struct MotionOperators : ::testing::Test {
    MotionOperators()
    {
        birth->frame = Matrix34::ID;
        birth->frame.AxisX() = Vec3(0, 1, 0);
        birth->frame.AxisY() = Vec3(0, 0, 1);
        birth->frame.AxisZ() = Vec3(1, 0, 0);
        particle.birth = birth.get();
        dt = 0.1f;
    }
    ~MotionOperators() override { xScene::xEnvironment::ApplyWind(Vec3(0, 0, 0), 0); }

    eOperator& Loaded(const string& item)
    {
        flow = std::make_unique<eFlow>();
        loading.flow = flow.get();
        xTest::eTextReader r("{init " + item + "}");
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            flow->LoadIt(it);
        EXPECT_EQ(flow->Init().quant.Items().size(), 1u) << item;
        return *flow->Init().quant.Items().front();
    }
    // Runs the operator with source 1 at the seed; the draws it took.
    uint32_t Run(eOperator& op, uint32_t seed = 12345)
    {
        Source(eParticleSource).Seed(seed);
        Source(eParticleSource).count = 0;
        op.Process(particle);
        return Source(eParticleSource).count;
    }

    std::unique_ptr<eFlow> flow;
    std::unique_ptr<eBirth> birth = std::make_unique<eBirth>();
    eParticle particle;
};

testing::AssertionResult Near(const Vec3& a, const Vec3& b, float margin = 1e-4f)
{
    if (std::fabs(a.x - b.x) > margin || std::fabs(a.y - b.y) > margin || std::fabs(a.z - b.z) > margin)
        return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") instead of (" << b.x
                                           << ", " << b.y << ", " << b.z << ")";
    return testing::AssertionSuccess();
}

TEST_F(MotionOperators, EachRuleMovesByItsDirectionAndTakesItsDraws)
{
    // Speeds and strengths without spread draw nothing themselves.
    const struct {
        const char* item;
        Vec3 position;
        Vec3 velocity;     // after
        Vec3 moved;        // the position after
        uint32_t draws;
    } cases[] = {
        // Away from the emitter, or from its Z' axis (the world's x).
        {"{\"speed.radial\" 2}", {0, 3, 0}, {0, 2, 0}, {0, 3, 0}, 0},
        {"{\"speed.radial\" 2 {application AXIS}}", {5, 0, 3}, {0, 0, 2}, {5, 0, 3}, 0},
        // A name of neither kind leaves the velocity alone and draws nothing.
        {"{\"speed.radial\" 2 {application sideways}}", {0, 3, 0}, {0, 0, 0}, {0, 3, 0}, 0},
        // Around Z': the offset from the axis crossed with it.
        {"{\"speed.tangent\" 2}", {0, 3, 0}, {0, 0, -2}, {0, 3, 0}, 0},
        // A hollow cone of 0 degrees: along Z' after the one angle draw.
        {"{\"speed.cone\" 5 {angle 0} {hollow 1}}", {0, 0, 0}, {5, 0, 0}, {0, 0, 0}, 1},
        {"{\"speed.cone\" 5 {angle 0}}", {0, 0, 0}, {5, 0, 0}, {0, 0, 0}, 2},
        // An unknown application pulls towards the emitter: 2 x dt.
        {"{\"force.attraction\" 2 {application sideways}}", {0, 3, 0}, {0, 0, 0}, {0, 2.8f, 0}, 0},
        {"{\"force.attraction\" 2 {application axis}}", {7, 3, 0}, {0, 0, 0}, {7, 2.8f, 0}, 0},
        {"{\"force.tangent\" 2}", {0, 3, 0}, {0, 0, 0}, {0, 3, -0.2f}, 0},
    };
    for (const auto& c : cases) {
        eOperator& op = Loaded(c.item);
        EXPECT_EQ(op.Passes(), uint32_t(ePassQuant)) << c.item;
        particle.position = c.position;
        particle.velocity = Vec3(0, 0, 0);
        EXPECT_EQ(Run(op), c.draws) << c.item;
        EXPECT_TRUE(Near(particle.velocity, c.velocity)) << c.item;
        EXPECT_TRUE(Near(particle.position, c.moved)) << c.item;
    }
}

TEST_F(MotionOperators, AtTheEmitterTheDirectionIsDrawnBeforeTheSpeed)
{
    const struct {
        const char* item;
        uint32_t draws;
    } cases[] = {
        {"{\"speed.radial\" 2}", 2},                         // two angles of a sphere direction
        {"{\"speed.radial\" \"1 3\"}", 3},                   // and the speed
        {"{\"speed.radial\" 2 {application axis}}", 1},      // one angle about the axis
        {"{\"speed.tangent\" 2}", 1},
        {"{\"force.attraction\" 2}", 1},
    };
    for (const auto& c : cases) {
        eOperator& op = Loaded(c.item);
        particle.position = Vec3(0, 0, 0);
        particle.velocity = Vec3(0, 0, 0);
        EXPECT_EQ(Run(op), c.draws) << c.item;
        const float moved = (particle.velocity.Norm() + particle.position.Norm() / dt);
        EXPECT_GT(moved, 0.99f) << c.item;
        if (c.draws != 3) {
            EXPECT_NEAR(moved, 2, 1e-4f) << c.item;
        }
    }
    // About the axis the drawn direction is perpendicular to it.
    eOperator& axis = Loaded("{\"speed.radial\" 2 {application axis}}");
    particle.velocity = Vec3(0, 0, 0);
    Run(axis);
    EXPECT_NEAR(particle.velocity.x, 0, 1e-5f);
}

TEST_F(MotionOperators, TheWholeSphereUsesTheWorldAxesAndACapTheEmitters)
{
    particle.position = Vec3(9, 9, 9);
    eOperator& whole = Loaded("{\"position.sphere\" 2 {angle 180} {hollow 1}}");
    EXPECT_EQ(Run(whole), 2u);
    const Vec3 world = particle.position;
    EXPECT_NEAR(world.Norm(), 2, 1e-4f);
    eOperator& cap = Loaded("{\"position.sphere\" 2 {angle 179} {hollow 1}}");
    EXPECT_EQ(Run(cap), 2u);
    // The same draws: nearly the same local point, turned into the frame.
    EXPECT_TRUE(Near(particle.position, Vec3(world.z, world.x, world.y), 0.05f));
    EXPECT_FALSE(Near(particle.position, world, 0.05f));
    // A ball: one more draw for the depth.
    eOperator& ball = Loaded("{\"position.sphere\" 2}");
    EXPECT_EQ(Run(ball), 3u);
    EXPECT_LE(particle.position.Norm(), 2.0001f);
}

TEST_F(MotionOperators, TheCylinderDrawsTheDepthAndTheHeightOnlyWhenItHasThem)
{
    const struct {
        const char* item;
        uint32_t draws;
        float height;
        bool hollow;
    } cases[] = {
        {"{\"position.cylinder\" 1}", 2, 0, false},
        {"{\"position.cylinder\" 1 {hollow 1}}", 1, 0, true},
        {"{\"position.cylinder\" 1 {height 3}}", 3, 3, false},
        {"{\"position.cylinder\" 1 {height 3} {hollow 1}}", 2, 3, true},
    };
    for (const auto& c : cases)
        for (const uint32_t seed : {1u, 77u, 4242u}) {
            eOperator& op = Loaded(c.item);
            EXPECT_EQ(Run(op, seed), c.draws) << c.item;
            // The disc lies in the emitter's X'Y' plane (the world's yz),
            // raised along Z' (the world's x).
            const Vec3& p = particle.position;
            const float r = std::sqrt(p.y * p.y + p.z * p.z);
            if (c.hollow) {
                EXPECT_NEAR(r, 1, 1e-4f) << c.item;
            } else {
                EXPECT_LT(r, 1.0f) << c.item;
            }
            EXPECT_GE(p.x, 0) << c.item;
            EXPECT_LE(p.x, c.height) << c.item;
        }
}

TEST_F(MotionOperators, TheWindMovesByDtTimesItsFactor)
{
    xScene::xEnvironment::ApplyWind(Vec3(4, 0, 2), 1);
    for (const auto& [item, moved] : {std::pair{"{\"force.wind\"}", Vec3(0.4f, 0, 0.2f)},
                                      std::pair{"{\"force.wind\" 0.5}", Vec3(0.2f, 0, 0.1f)}}) {
        eOperator& op = Loaded(item);
        particle.position = Vec3(0, 0, 0);
        particle.velocity = Vec3(1, 1, 1);
        EXPECT_EQ(Run(op), 0u) << item;
        EXPECT_TRUE(Near(particle.position, moved)) << item;
        EXPECT_TRUE(Near(particle.velocity, Vec3(1, 1, 1))) << item;
    }
}

TEST_F(MotionOperators, DampingComputesItsFactorOncePerFrameTimeAndATimeConstantOfZeroStops)
{
    auto& damping = static_cast<eOperatorForceDamping&>(Loaded("{\"force.damping\" 0.5}"));
    for (int i = 0; i < 3; ++i) {
        particle.velocity = Vec3(1, 0, -2);
        Run(damping);
        EXPECT_TRUE(Near(particle.velocity, Vec3(std::exp(-0.2f), 0, -2 * std::exp(-0.2f))));
    }
    EXPECT_EQ(damping.computed, 1u);
    dt = 0.05f;
    Run(damping);
    EXPECT_EQ(damping.computed, 2u);
    EXPECT_FLOAT_EQ(damping.factor, std::exp(-0.1f));
    for (const char* item : {"{\"force.damping\" 0}", "{\"force.damping\" -1}"}) {
        eOperator& stop = Loaded(item);
        particle.velocity = Vec3(1, 2, 3);
        Run(stop);
        EXPECT_TRUE(Near(particle.velocity, Vec3(0, 0, 0))) << item;
    }
}

}  // namespace
}  // namespace xParticleFlow
