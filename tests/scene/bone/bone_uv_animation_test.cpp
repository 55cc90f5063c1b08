// Texture-coordinate animations: the block, the view by name, the channels
// wrapping and swinging, the random start phase and the offsets the mesh
// takes.
#include <gtest/gtest.h>

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/mesh/poly_mesh.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/bone_uv_animation.h"
#include "scene/view/view_poly.h"
#include "support/throwing_handler.h"
#include "tests/scene/bone/bone_animation_requests.h"
#include "tests/scene/entity/entity_support.h"
#include "tests/scene/scene_fixture.h"

namespace {

using namespace xBone;

// A skeleton with a bone "hull" carrying the poly view "Water" on a mesh.
class UvAnimation : public testing::Test {
protected:
    // Saves the global quant length so that the destructor can put it back. The member is declared
    // first, so it is read before the scene, stage and entity are constructed.
    UvAnimation() : delta_(eQuantImpl::delta)
    {
        // A channel of speed 1 moves by 0.25 a quant, so the expected offsets below can be counted
        // by hand.
        eQuantImpl::delta = 0.25f;
        entity.Instance(4);
        entity.CreateSkeleton();
        auto* hull = new eBone;
        hull->Name(eTag("hull"));
        hull->LinkTo(entity.Skeleton());
        // An unnamed view goes on the bone ahead of "water", so the view an animation finds has to
        // be chosen by its name and not by its place.
        hull->AddView(new ePolyView);
        view = new ePolyView;
        view->Name(eTag("water"));
        view->Mesh(new xRender::xPolyMesh::ePolyMesh(false));
        hull->AddView(view);
        entity.Skeleton()->CreateAnimationSystem();
    }
    ~UvAnimation() override
    {
        // The skeleton is dropped here while entity, stage and scene still exist; members are
        // destroyed only after this body has run.
        entity.Skeleton(nullptr, xEntity::xRaw::eId());
        eQuantImpl::delta = delta_;
    }
    eAnimationSystem& System() { return *entity.Skeleton()->Animations(); }
    eUvAnimator* Start(const char* tag, eAnimationFlags flags = ANM_START)
    {
        // The cast is unchecked and holds because the tests here load only uv blocks. A null from
        // Start stays null.
        return static_cast<eUvAnimator*>(System().Start(eTag(tag), flags, 1.0f));
    }
    // The offsets the mesh was last handed, as the animator holds them, and
    // whether the mesh has its offset switched on.
    float U() const { return Animator()->U().value; }
    float V() const { return Animator()->V().value; }
    bool Shown() const { return (view->Mesh()->Flags() & xRender::xPolyMesh::ePolyMesh::F_UV_TRANSFORM) != 0; }
    // Takes the front animator, so the list must not be empty. With two animations started, U()
    // and V() show only one of them, which is why the swing and back test reads through its own
    // pointers.
    eUvAnimator* Animator() const { return static_cast<eUvAnimator*>(entity.Skeleton()->Animations()->Animators().front().get()); }

    float delta_;
    xTest::eSceneFixture scene;
    xTest::eStage stage{xScene::SS_READY};
    xTest::eOpenEntity entity;
    ePolyView* view = nullptr;
};

TEST_F(UvAnimation, AWrappingChannelScrollsOneUnitASecondAndWrapsToItsStart)
{
    // The block writes "Scroll" and "Water" with capitals and the tags are lower case, so the
    // look-ups must also match across case.
    xTest::LoadAnimations(System(), "{uv \"Scroll\" {shiftu 0 1 0.02} {view \"Water\"}}");
    const auto* scroll = static_cast<const eUvAnimation*>(System().Animation(eTag("scroll")));
    ASSERT_NE(scroll, nullptr);
    // The block sets none of these, so they are what a uv animation has by default.
    EXPECT_TRUE(scroll->Resumable());
    EXPECT_TRUE(scroll->Autostart());
    EXPECT_TRUE(scroll->ChangesMeshes());
    // The 0.02 of the block is loaded as 1 unit a second, a factor of 50; the 0.01 of the next
    // test likewise gives 0.5.
    EXPECT_FLOAT_EQ(scroll->U().speed, 1.0f);
    eUvAnimator* animator = Start("scroll");
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->View(), view);
    // The fourth step arrives at 1, which already counts as the end and reads as 0, so 1 itself
    // never shows.
    const float expected[] = {0.25f, 0.5f, 0.75f, 0.0f, 0.25f};
    for (const float u : expected) {
        EXPECT_EQ(animator->Quant(), eAnimator::eRunsOn);
        EXPECT_NEAR(U(), u, 1e-5f);
        // The V channel was not given: it stays where it started.
        EXPECT_FLOAT_EQ(V(), 0.0f);
    }
    EXPECT_TRUE(Shown());
}

TEST_F(UvAnimation, PingpongSwingsAndANegativeSpeedRunsTheOtherWay)
{
    xTest::LoadAnimations(System(), "{uv \"swing\" {shiftv 0 1 0.01 pingpong 1} {view \"water\"} {autostart 0}}"
                                    "{uv \"back\" {shiftu 0 1 -0.01} {view \"water\"}}");
    EXPECT_FALSE(System().Animation(eTag("swing"))->Autostart());
    eUvAnimator* swing = Start("swing");
    // Half a unit a second: up to 1 in four quants, then down again.
    const float up[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 0.875f, 0.75f};
    // Each quant adds 0.5 * 0.25 = 0.125. The eighth step shows 1 itself, unlike a wrapping
    // channel, and the ninth is the first one down.
    for (const float v : up) {
        swing->Quant();
        EXPECT_NEAR(swing->V().value, v, 1e-5f);
    }
    // A negative speed going forward moves towards "from", and wraps to "to".
    eUvAnimator* back = Start("back");
    // From 0 the step would lead to -0.125. The value becomes exactly 1, and the overshoot is not
    // carried over.
    back->Quant();
    EXPECT_NEAR(back->U().value, 1.0f, 1e-5f);
    for (int i = 0; i < 7; ++i)
        back->Quant();
    EXPECT_NEAR(back->U().value, 0.125f, 1e-5f);
    // 0.125 - 0.125 lands on 0, and arriving at "from" is enough to wrap, so 0 is not seen.
    back->Quant();
    EXPECT_NEAR(back->U().value, 1.0f, 1e-5f);
}

TEST_F(UvAnimation, SetFrameWithApplyShowsBothOffsetsHalfWay)
{
    xTest::LoadAnimations(System(), "{uv \"both\" {shiftu 0 2 1} {shiftv 1 3 1} {view \"water\"}}");
    eUvAnimator* both = Start("both");
    // Starting alone leaves the mesh's offset off; ANM_APPLY switches it on without waiting for a
    // quant.
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(both->Operation(ANM_SET_FRAME | ANM_APPLY, 0.5f));
    EXPECT_TRUE(Shown());
    // Half way along each range: 0 + 0.5 * 2 = 1 for U and 1 + 0.5 * 2 = 2 for V.
    EXPECT_FLOAT_EQ(U(), 1.0f);
    EXPECT_FLOAT_EQ(V(), 2.0f);
    // The result tells whether the animator still runs, so a stop answers false.
    EXPECT_FALSE(both->Operation(ANM_STOP, 1));
    EXPECT_FALSE(both->IsRunning());
    // Any other request runs it on.
    EXPECT_TRUE(both->Operation(ANM_SET_FRAME, 0));
    EXPECT_TRUE(both->IsRunning());
    EXPECT_FLOAT_EQ(U(), 0.0f);
    EXPECT_FLOAT_EQ(V(), 1.0f);
}

TEST_F(UvAnimation, ARandomStartPhaseDrawsFromTheStandardGenerator)
{
    xTest::LoadAnimations(System(), "{uv \"random\" {shiftu 2 4 1 random_start_phase 1 pingpong 1} {view \"water\"}}");
    // The generator is global: its state is put back at the end so that this test does not shift
    // the numbers others draw.
    const xRnd::eRandomizer saved = xRnd::std;
    xRnd::std.state = 12345;
    // The copy foretells the draws, and their order matters: the first gives the place in the
    // range, the low bit of the second the direction. With r = 0.25 the channel would start at 2 +
    // 2 * 0.25 = 2.5.
    xRnd::eRandomizer copy = xRnd::std;
    const float r = float(copy.Next()) / 16777216.0f;
    const bool forward = (copy.Next() & 1u) != 0;
    eUvAnimator* random = Start("random");
    EXPECT_FLOAT_EQ(random->U().value, 2 + 2 * r);
    EXPECT_EQ(random->U().forward, forward);
    // Equal states mean that the start used up the same two draws; the V channel, which was not
    // given, took none.
    EXPECT_EQ(xRnd::std.state, copy.state);
    xRnd::std = saved;
}

TEST_F(UvAnimation, TheBlockAndTheViewReportTheirFaults)
{
    const struct {
        const char* block;
        const char* error;
    } cases[] = {
        {"{uv \"a\" {shiftu 0 1 1 sideways 1} {view \"water\"}}", "SDL: unexpected token"},
        {"{uv \"b\" {shiftu 0 1 1} {view \"nowhere\"}}", "UV animation: view \"nowhere\" not found (bone_ani_uv, 131)"},
    };
    for (const auto& c : cases) {
        // Loading and starting share one lambda, so the fault is caught at whichever of them
        // raises it. Only the second block defines a "b" to start.
        const string text = xTest::ErrorTextOf([&] { xTest::LoadAnimations(System(), c.block); Start("b"); });
        // Searching backwards from position 0 can match only at the very beginning, so this is a
        // test for a prefix and any text after it is ignored.
        EXPECT_EQ(text.rfind(c.error, 0), 0u) << c.block << ": " << text;
    }
    eUvAnimation twice;
    // Load is called directly here, so the text begins at the name, without the "{uv" that the
    // whole-system loader reads.
    xTest::eTextReader first("\"t\" {shiftu 0 1 1}");
    twice.Load(first.reader);
    // The second text gives the other channel, so what is refused is the second load itself and
    // not a repeated key.
    xTest::eTextReader second("\"t\" {shiftv 0 1 1}");
    const string again = xTest::ErrorTextOf([&] { twice.Load(second.reader); });
    EXPECT_EQ(again.rfind("Animation already loaded (bone_ani_uv, 77)", 0), 0u) << again;
}

}  // namespace
