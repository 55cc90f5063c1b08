// The mover on the manager's particles: not moved in their first quant,
// pulled down and damped, carried by the wind unless told not to, bounced
// on the land into the collided stage and brought to rest.
#include "emitters/mover.h"

#include <gtest/gtest.h>

#include <cmath>

#include "emitters/manager.h"
#include "loombase/quant.h"
#include "render/device/render_device.h"
#include "scene/env/env_wind.h"
#include "scene/land/land_extender.h"
#include "scene/scene/scene.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "support/start_modules.h"

namespace xParticleSystem {
namespace {

// Runs single particles through the manager's quants over land of height 0 and compares their
// position, speed and flags with values worked out by hand. Born reads a mover from a text block
// and adds one particle that uses it, and the manager's Quant() then drives the mover. The
// altitude function and the wind are global state, so the fixture's destructor resets both. A
// particle is left alone in its first quant, which is why the tests run one quant before the one
// they measure.
float Flat(const Vec2&) { return 0; }

struct Mover : ::testing::Test {
    static void SetUpTestSuite()
    {
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
    }
    Mover()
    {
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 64);
        scene.Create();
        eQuantImpl::delta = 0.1f;
        xScene::xLand::PrecisedAltitude(&Flat);
    }
    ~Mover() override
    {
        xScene::xLand::PrecisedAltitude(nullptr);
        xScene::xEnvironment::ApplyWind(Vec3(0, 0, 0), 0);
        // Gives up the fixture's own reference, taken when Born created the mover.
        ReleaseReference(mover);
        scene.Destroy();
    }
    // Overwrites the mover member, so a second call in one test must release the previous mover
    // first. The life of 60 far outlasts the few quants of 0.1, which keeps the returned reference
    // valid.
    eParticle& Born(const string& block, const Vec3& at, const Vec3& speed)
    {
        mover = new eMover;
        xTest::eTextReader r(block);
        mover->Load(r.reader);
        eBirth birth;
        birth.position = at;
        birth.speed = speed;
        birth.life = 60;
        birth.mover = mover;
        return eManager::Get()->Add(birth);
    }

    xRender::eHeadlessDevice headless;
    xScene::eScene scene;
    eMover* mover = nullptr;
};

TEST_F(Mover, TheFirstQuantLeavesTheParticleThenGravityAndDampingAct)
{
    eParticle& p = Born("{damping 0.5} {gravity {value 10}}", Vec3(0, 0, 5), Vec3(2, 0, 0));
    eManager::Get()->Quant();
    EXPECT_EQ(p.position, Vec3(0, 0, 5));
    eManager::Get()->Quant();
    // The step uses the speed from before damping: 2 * 0.1 = 0.2.
    EXPECT_NEAR(p.position.x, 0.2f, 1e-6f);
    const float factor = std::exp(-0.1f / 0.5f);
    EXPECT_NEAR(p.speed.x, 2 * factor, 1e-6f);
    // Gravity is added after damping: -10 * 0.1 = -1, where damping it as well would give about
    // -0.82.
    EXPECT_NEAR(p.speed.z, -1, 1e-6f);
}

TEST_F(Mover, TheWindCarriesUnlessTheMoverSaysNot)
{
    xScene::xEnvironment::ApplyWind(Vec3(3, 0, 0), 1);
    // Damping of 1e38 makes the decay factor exp(-0.1 / 1e38), which is 1, so the wind alone
    // shows: 3 * 0.1 = 0.3.
    for (const auto& [block, x] : {std::pair{"{damping 1e38}", 0.3f}, std::pair{"{nodependonwind}", 0.0f}}) {
        ReleaseReference(mover);
        eParticle& p = Born(block, Vec3(0, 0, 5), Vec3(0, 0, 0));
        eManager::Get()->Quant();
        eManager::Get()->Quant();
        EXPECT_NEAR(p.position.x, x, 1e-6f) << block;
    }
}

TEST_F(Mover, ABounceHalvesTheVerticalSpeedEntersTheCollidedStageAndSlowOnesRest)
{
    eParticle& p = Born("{collisions {precised} {restitution 0.5}}", Vec3(0, 0, 5), Vec3(1, 0, -4));
    eManager::Get()->Quant();  // born: not moved
    p.position.z = -0.5f;      // below the ground at the next test
    // Set by hand because the first land test only lifts a particle; with the flag set the next
    // contact is a real bounce.
    p.flags |= eParticle::F_TERRAIN_TESTED;
    eManager::Get()->Quant();
    EXPECT_EQ(p.Stage(), eParticle::stageCollided);
    // The fall of 4 comes back as 4 * 0.5 = 2 upwards. The block names no gravity or damping, so
    // nothing else changes the speed.
    EXPECT_NEAR(p.speed.z, 2, 1e-6f);
    EXPECT_NEAR(p.speed.x, 1, 1e-6f);
    EXPECT_FALSE(p.flags & eParticle::F_REST);
    // Below 0.0015 the particle comes to rest and moves no more.
    p.speed = Vec3(0.001f, 0, -0.001f);
    // Under the ground again, so that the next quant finds a contact; the speed just set is about
    // 0.0014 long.
    p.position.z = -0.1f;
    eManager::Get()->Quant();
    EXPECT_TRUE(p.flags & eParticle::F_REST);
    EXPECT_EQ(p.speed, Vec3(0, 0, 0));
    const Vec3 still = p.position;
    eManager::Get()->Quant();
    EXPECT_EQ(p.position, still);
}

TEST_F(Mover, TheFirstLandTestOnlyLifts)
{
    eParticle& p = Born("{collisions {precised} {once}}", Vec3(0, 0, -2), Vec3(0, 0, -1));
    eManager::Get()->Quant();
    eManager::Get()->Quant();
    // A contact that only lifts is not a collision, so the stage stays initial although the
    // particle began 2 below the land.
    EXPECT_EQ(p.Stage(), eParticle::stageInitial);
    EXPECT_TRUE(p.flags & eParticle::F_TERRAIN_TESTED);
    // "once": at rest from this contact on.
    EXPECT_TRUE(p.flags & eParticle::F_REST);
}

}  // namespace
}  // namespace xParticleSystem
