// "collide.land" after a particle moved: the first test only lifts it, a
// contact bounces it and runs the collision list once, a second test below
// the surface stops it; restitutions outside 0..1 are refused.
#include <gtest/gtest.h>

#include <memory>

#include "flowfx/flow.h"
#include "flowfx/loading.h"
#include "flowfx/operator_collide.h"
#include "flowfx/particle.h"
#include "scene/land/land_extender.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"
#include "test_move_operator.h"

namespace xParticleFlow {
namespace {

// The precise ground: flat at height 2.
float Flat(const Vec2&) { return 2; }

struct CollideLand : ::testing::Test {
    CollideLand() { xScene::xLand::PrecisedAltitude(&Flat); }
    ~CollideLand() override { xScene::xLand::PrecisedAltitude(nullptr); }

    eOperatorCollideLand& Loaded(const string& keys)
    {
        loading.flow = flow.get();
        xTest::eTextReader r("{common {\"collide.land\" {precized 1} " + keys + "}}");
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            flow->LoadIt(it);
        return static_cast<eOperatorCollideLand&>(*flow->Common().quant.Items().back());
    }
    // Puts the particle at the height with the velocity and tests it.
    void Test(eOperatorCollideLand& op, float z, const Vec3& velocity)
    {
        particle.position = Vec3(1, 1, z);
        particle.velocity = velocity;
        op.PostProcess(particle);
    }

    std::unique_ptr<eFlow> flow = std::make_unique<eFlow>();
    eParticle particle;
};

TEST_F(CollideLand, TheFirstTestLiftsThenAContactBouncesOnceAndASecondOneBelowStops)
{
    eOperatorCollideLand& op = Loaded("{restitution 0.5} {\"on_collision(once)\" {\"test_flow.move\"}}");
    // Born below the ground: lifted, no bounce, no list.
    Test(op, -1, Vec3(0, 4, -2));
    EXPECT_EQ(particle.position.z, 2);
    EXPECT_EQ(particle.velocity, Vec3(0, 4, -2));
    // Below at the next test: half the speed, the vertical reversed; the
    // list runs (the counting operator adds 1 to x).
    Test(op, 1.5f, Vec3(0, 4, -2));
    EXPECT_EQ(particle.position.z, 2);
    EXPECT_EQ(particle.velocity, Vec3(1, 2, 1));
    // Still below at the one after: at rest, the list not run again.
    Test(op, 1.9f, Vec3(0, 2, 1));
    EXPECT_EQ(particle.velocity, Vec3(0, 0, 0));
    // Above, then below again: a new contact.
    Test(op, 3, Vec3(0, 0, -1));
    EXPECT_EQ(particle.velocity, Vec3(0, 0, -1));
    Test(op, 1, Vec3(0, 4, -2));
    EXPECT_EQ(particle.velocity, Vec3(1, 2, 1));
}

TEST_F(CollideLand, ARestitutionOfZeroStopsAtTheFirstContact)
{
    eOperatorCollideLand& op = Loaded("");
    Test(op, 5, Vec3(0, 0, -1));
    Test(op, 1, Vec3(3, 0, -1));
    EXPECT_EQ(particle.velocity, Vec3(0, 0, -0.0f));
    // Reflected about the ground's normal (straight up) instead.
    eOperatorCollideLand& real = Loaded("{restitution 1} {real_reflection 1}");
    particle.flags = eParticleFlags();
    Test(real, 5, Vec3(0, 0, -1));
    Test(real, 1, Vec3(3, 0, -4));
    EXPECT_NEAR(particle.velocity.x, 3, 1e-5f);
    EXPECT_NEAR(particle.velocity.z, 4, 1e-5f);
}

TEST_F(CollideLand, ARestitutionOutsideZeroToOneIsRefused)
{
    xTest::eThrowingHandlerGuard guard;
    // The reader takes no "nan"; an overflowing number is refused too.
    for (const char* value : {"1.5", "-0.25", "1e999"}) {
        const string text = xTest::ErrorTextOf([&] { Loaded(string("{restitution ") + value + "}"); });
        EXPECT_EQ(text.substr(0, text.find('\n')),
                  "collide.land: restitution should be in range [0..1] (operator_collide, 61)")
            << value;
    }
    EXPECT_EQ(Loaded("{restitution 1}").restitution, 1);
}

}  // namespace
}  // namespace xParticleFlow
