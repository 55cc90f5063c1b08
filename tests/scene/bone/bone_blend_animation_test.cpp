// Blend animations: the "blend" item and its pose file, the capture and the
// way to the target, starts with and without a time, winds, resumes and the
// snap of a pose already at its target.
#include <gtest/gtest.h>

#include "base/global_module.h"
#include "loombase/quant.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_blend_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_ns_classes.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/scene/bone/bone_animation_requests.h"
#include "tests/scene/bone/bone_anm_bytes.h"
#include "tests/scene/entity/entity_support.h"
#include "tests/scene/scene_fixture.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace xBone;
using xTest::Rows;

const Vec3 I(1, 0, 0), J(0, 1, 0), K(0, 0, 1);

class BlendAnimation : public RepositoryTest {
protected:
    BlendAnimation() : delta_(eQuantImpl::delta)
    {
        eQuantImpl::delta = 0.125f;
        xTest::eAnm anm;
        anm.Header().Bones({"Arm", "leg"}).Frames(2);
        anm.Frame(0).Bone(0).Matrix(Rows(J, -I, K, Vec3(1, 0, 0))).Bone(1).Matrix(Rows(I, J, K, Vec3(0, 0, 2)));
        anm.Frame(1).Bone(0).Matrix(Rows(I, J, K, Vec3(0, 0, 4)));
        Write("d/Anim/Pose.anm", anm.bytes);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);

        entity.Instance(9);
        entity.CreateSkeleton();
        for (const char* name : {"arm", "leg"}) {
            auto* bone = new eBone;
            bone->Name(eTag(name));
            bone->LinkTo(entity.Skeleton());
        }
        entity.Skeleton()->CreateAnimationSystem();
        xTest::LoadAnimations(System(), "{blend \"rest\" {pose \"/anim/pose\" end}} {blend \"first\" {pose \"/Anim/Pose\" begin}}");
    }
    ~BlendAnimation() override
    {
        entity.Skeleton(nullptr, xEntity::xRaw::eId());
        eQuantImpl::delta = delta_;
        GlobalDestroy("mod");
    }
    eAnimationSystem& System() { return *entity.Skeleton()->Animations(); }
    const Matrix34& Base(const char* bone) { return entity.Skeleton()->Find(eTag(bone))->MatrixBase(); }

    float delta_;
    xTest::eSceneFixture scene;
    xTest::eStage stage{xScene::SS_READY};
    xTest::eOpenEntity entity;
};

TEST_F(BlendAnimation, AStartWithATimeEndsInTheQuantThatReachesIt)
{
    auto* blend = static_cast<eBlendAnimator*>(System().Start(eTag("rest"), ANM_START | ANM_TIME, 0.5f));
    ASSERT_NE(blend, nullptr);
    // The start's own quant went an eighth of a second of the half.
    EXPECT_FLOAT_EQ(blend->Elapsed(), 0.125f);
    ASSERT_EQ(blend->Bones().size(), 2u);
    EXPECT_EQ(blend->Quant(), eAnimator::eRunsOn);
    // Half way: the arm between the origin and its target.
    EXPECT_NEAR(Base("arm").Position().z, 2.0f, 1e-5f);
    string dump;
    blend->Dump(dump);
    EXPECT_EQ(dump, "* frame 0.25 / 0.5");
    EXPECT_EQ(blend->Quant(), eAnimator::eRunsOn);
    EXPECT_EQ(blend->Quant(), eAnimator::eEnded);
    EXPECT_FALSE(blend->IsRunning());
    EXPECT_EQ(blend->Quant(), eAnimator::eIdle);
    EXPECT_NEAR(Base("arm").Position().z, 4.0f, 1e-5f);
    EXPECT_NEAR(Base("leg").Position().z, 2.0f, 1e-5f);
}

TEST_F(BlendAnimation, AWindSetsTheTargetAndLeavesTheBlendStopped)
{
    xTest::eAnimationRequests requests;
    eAnimator* first = System().Wind(eTag("first"), ANM_BEGIN);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsRunning());
    // The first frame: the arm turned a quarter about Z, at (1, 0, 0).
    EXPECT_NEAR(Base("arm").Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Base("arm").AxisX().y, 1.0f, 1e-5f);
    EXPECT_NEAR(Base("arm").AxisY().x, -1.0f, 1e-5f);
    EXPECT_EQ(System().State(), -1);
}

TEST_F(BlendAnimation, AStartWithoutATimeOrFromTheTargetTakesItAtOnce)
{
    xTest::eConsoleCapture capture;
    // No time: 0.001 s, reached by the start's own quant; the start fails.
    eAnimator* rest = System().Start(eTag("rest"), ANM_START, 1.0f);
    ASSERT_NE(rest, nullptr);
    EXPECT_FALSE(rest->IsRunning());
    EXPECT_NEAR(Base("arm").Position().z, 4.0f, 1e-5f);
    // At the target already: a snap, whatever the time asked.
    rest = System().Start(eTag("rest"), ANM_START | ANM_TIME, 5.0f);
    EXPECT_FALSE(rest->IsRunning());
    // A time of 0 is refused; a resume of this blend warns and resumes.
    EXPECT_FALSE(System().Start(eTag("rest"), ANM_START | ANM_TIME, 0.0f)->IsRunning());
    EXPECT_NE(capture.Text().find("Blend duration is invalid!"), string::npos) << capture.Text();
    EXPECT_TRUE(System().Operation(eTag("rest"), ANM_RESUME | ANM_TIME, 1.0f, eAnimationEventId())->IsRunning());
    EXPECT_NE(capture.Text().find("calling ANM_RESUME for unresumable blend \"rest\""), string::npos) << capture.Text();
}

TEST_F(BlendAnimation, ABlendWithoutAPoseIsAnErrorNamingIt)
{
    const string text = xTest::ErrorTextOf([&] { xTest::LoadAnimations(System(), "{blend \"Nowhere\" {speed 2}}"); });
    EXPECT_EQ(text.rfind("Nowhere: blend without \"pose\" (bone_ani_blend, 96)\n", 0), 0u) << text;
    EXPECT_EQ(System().Animation(eTag("nowhere")), nullptr);
    // Both blends share the cached pose.
    const auto* rest = static_cast<const eBlendAnimation*>(System().Animation(eTag("rest")));
    const auto* first = static_cast<const eBlendAnimation*>(System().Animation(eTag("first")));
    EXPECT_EQ(rest->Pose(), first->Pose());
    EXPECT_FALSE(rest->Begin());
    EXPECT_TRUE(first->Begin());
}

}  // namespace

namespace {

TEST_F(BlendAnimation, AStopLeavesTheBonesWhereTheyAreAndAResumeGoesOnFromThere)
{
    auto* blend = static_cast<eBlendAnimator*>(System().Start(eTag("rest"), ANM_START | ANM_TIME, 0.5f));
    blend->Quant();
    EXPECT_EQ(System().Stop(eTag("rest")), blend);
    EXPECT_FALSE(blend->IsRunning());
    EXPECT_NEAR(Base("arm").Position().z, 2.0f, 1e-5f);
    // Resumed with a shorter time: the elapsed time is kept within it, and
    // no new start pose is taken.
    xTest::eConsoleCapture capture;
    System().Operation(eTag("rest"), ANM_RESUME | ANM_TIME, 0.2f, eAnimationEventId());
    EXPECT_FLOAT_EQ(blend->Elapsed(), 0.2f);
    EXPECT_EQ(blend->Quant(), eAnimator::eEnded);
    EXPECT_NEAR(Base("arm").Position().z, 4.0f, 1e-5f);
}

}  // namespace
