// The camera shaker: which effects shake, how the shake adds up and ends,
// and that the game's shared random sequence moves only by Effect's draw.
#include "app/camera_shaker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/context/camera.h"
#include "scene/scene/scene_quant_control.h"
#include "app_scene.h"
#include "support/camera_look_down.h"
#include "support/setting_guard.h"

namespace {

using xSceneControl::eCameraShaker;

// The protected steps of a quant, opened to the tests.
class Shaker : public eCameraShaker {
public:
    using eCameraShaker::Calculate;
    using eCameraShaker::Clear;
};

// The perspective camera looks straight down at the origin from 20 above;
// the shared generator and the quant clock are given back afterwards.
class CameraShakerTest : public testing::Test {
protected:
    CameraShakerTest() : look_(Vec3(0, 0, 0)), random_(*xRnd::randomizer), now_(eQuantImpl::current)
    {
        Eye(20);
    }
    ~CameraShakerTest() override
    {
        *xRnd::randomizer = random_;
        eQuantImpl::current = now_;
    }

    static void Eye(float height)
    {
        xRender::cameraPerspective->Distance(height);
        xRender::cameraPerspective->Update(nullptr);
    }

    Shaker shaker;

private:
    xTest::eLookDown look_;
    xRnd::eRandomizer random_;
    uint32_t now_;
};

TEST_F(CameraShakerTest, OnlyNearOrStrongEffectsInViewShake)
{
    struct Case {
        float strength;
        float eye;
        bool shakes;
    };
    // The source is the look-at point, so the eye's height is its distance.
    for (const Case c : {Case{2, 20, false}, Case{3, 20, true}, Case{2, 15, true}, Case{3, 100, true},
                         Case{50, 101, false}}) {
        Shaker fresh;
        Eye(c.eye);
        fresh.Effect(Vec3(0, 0, 0), c.strength);
        EXPECT_EQ(fresh.Active(), c.shakes) << c.strength << " at " << c.eye;
    }
}

TEST_F(CameraShakerTest, SourcesOutsideTheViewAreIgnored)
{
    shaker.Effect(Vec3(0, 0, 30), 3);  // behind the eye
    EXPECT_FALSE(shaker.Active());
    xRender::cameraPerspective->FarZOverride(10);
    xRender::cameraPerspective->Update(nullptr);
    shaker.Effect(Vec3(0, 0, 0), 3);  // 20 away, beyond the far plane
    xRender::cameraPerspective->FarZOverride(0);
    EXPECT_FALSE(shaker.Active());
    shaker.Effect(Vec3(500, 0, 0), 3);  // beside the view
    EXPECT_FALSE(shaker.Active());
}

TEST_F(CameraShakerTest, EffectsAddUpToTheCapAndTheLastOneSetsTheEnd)
{
    eQuantImpl::current = 1000;
    shaker.Effect(Vec3(0, 0, 10), 0.3f);
    EXPECT_NEAR(shaker.Intensity(), 0.9f, 1e-6f);
    eQuantImpl::current = 1200;
    const xRnd::eRandomizer before = *xRnd::randomizer;
    shaker.Effect(Vec3(0, 0, 10), 0.3f);
    EXPECT_EQ(shaker.Intensity(), 1.5f);
    // The second effect's draw gives its length.
    xRnd::eRandomizer again = before;
    const float duration = 0.7f + 0.3f * float(again.Next()) / 16777216.f;
    EXPECT_EQ(shaker.Duration(), duration);
    EXPECT_EQ(shaker.EndTime(), 1200 + uint32_t(duration * 1000));
}

TEST_F(CameraShakerTest, WithShakingOffAnEffectOnlyTakesItsDraw)
{
    const xTest::eSetting<int> off("cam_shake", 0);
    xRnd::eRandomizer expected = *xRnd::randomizer;
    expected.Next();
    shaker.Effect(Vec3(0, 0, 0), 10);
    EXPECT_EQ(xRnd::randomizer->state, expected.state);
    EXPECT_EQ(xRnd::randomizer->count, expected.count);
    EXPECT_FALSE(shaker.Active());
    EXPECT_EQ(shaker.Intensity(), 0);
}

TEST_F(CameraShakerTest, AQuantShakesWithoutMovingTheSharedSequenceAndTheEndClearsAll)
{
    eQuantImpl::current = 5000;
    shaker.Effect(Vec3(0, 0, 0), 3);
    ASSERT_TRUE(shaker.Active());
    xRnd::eRandomizer* shared = xRnd::randomizer;
    const xRnd::eRandomizer found = *shared;
    eQuantImpl::current = 5100;
    shaker.Calculate();
    EXPECT_EQ(xRnd::randomizer, shared);
    EXPECT_EQ(xRnd::randomizer->state, found.state);
    EXPECT_EQ(xRnd::randomizer->count, found.count);
    // The amplitude falls from the intensity to 0 over the shake.
    const float remaining = float(shaker.EndTime() - 5100) * 0.001f;
    const float amplitude = 1.5f * (1 - (shaker.Duration() - remaining) / shaker.Duration());
    EXPECT_LE(shaker.Offset().Norm(), amplitude + 1e-5f);
    EXPECT_GT(shaker.Offset().Norm(), 0);
    EXPECT_NE(shaker.Roll(), 0);
    EXPECT_LE(std::fabs(shaker.Roll()), amplitude * 0.00087266f + 1e-9f);
    // A second quant at the same time draws the same, as the copy starts
    // where the shared sequence stands.
    const Vec3 offset = shaker.Offset();
    shaker.Calculate();
    EXPECT_EQ(shaker.Offset(), offset);

    eQuantImpl::current = shaker.EndTime();
    shaker.Calculate();
    EXPECT_FALSE(shaker.Active());
    EXPECT_EQ(shaker.Offset(), Vec3(0, 0, 0));
    EXPECT_EQ(shaker.Intensity(), 0);
    EXPECT_EQ(shaker.Duration(), 0);
    EXPECT_EQ(shaker.Roll(), 0);
}

TEST_F(CameraShakerTest, TheQuantClockMayWrapDuringAShake)
{
    // An end that wraps to exactly 0 still counts as a shake.
    xRnd::eRandomizer peek = *xRnd::randomizer;
    const uint32_t length = uint32_t(int32_t((0.7f + 0.3f * float(peek.Next()) / 16777216.f) * 1000));
    eQuantImpl::current = 0u - length;
    shaker.Effect(Vec3(0, 0, 0), 3);
    EXPECT_EQ(shaker.EndTime(), 1u);
    EXPECT_TRUE(shaker.Active());
    // Before the wrap the end lies ahead, after it behind.
    shaker.Calculate();
    EXPECT_TRUE(shaker.Active());
    eQuantImpl::current = 0u - 16;
    shaker.Calculate();
    EXPECT_TRUE(shaker.Active());
    eQuantImpl::current = 1;
    shaker.Calculate();
    EXPECT_FALSE(shaker.Active());
}

TEST_F(CameraShakerTest, SceneCreationAndDestructionStopTheShake)
{
    shaker.Effect(Vec3(0, 0, 0), 3);
    ASSERT_TRUE(shaker.Active());
    eEvent(xSceneControl::EVENT_SCENE_CREATED).Send(&shaker);
    EXPECT_FALSE(shaker.Active());
    shaker.Effect(Vec3(0, 0, 0), 3);
    eEvent(xSceneControl::EVENT_SCENE_DESTROYED).Send(&shaker);
    EXPECT_FALSE(shaker.Active());
}

TEST_F(CameraShakerTest, ApplyShakesAndRollsUnlessPaused)
{
    const xAppTest::eScene scene;
    eQuantImpl::current = 100;
    shaker.Effect(Vec3(0, 0, 0), 3);
    shaker.Calculate();
    ASSERT_NE(shaker.Offset(), Vec3(0, 0, 0));
    const Vec3 lookAt(1, 2, 0);
    shaker.Apply(lookAt);
    EXPECT_EQ(xRender::cameraPerspective->Position(), lookAt + shaker.Offset());

    xScene::eQuantControl::Get()->BeginPause(this);
    shaker.Apply(lookAt);
    EXPECT_EQ(xRender::cameraPerspective->Position(), lookAt);
    xScene::eQuantControl::Get()->EndPause(this);
}

}  // namespace
