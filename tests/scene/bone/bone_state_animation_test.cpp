// State animations: the block and its speeds, the record search and the
// pose between records, starts, stops, resumes, loops and winds, actions
// played forwards and backwards, the speed profile, the turn of the file,
// smoothing, pinning and the movement of the owner.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/global_module.h"
#include "loombase/quant.h"
#include "rix/server.h"
#include "rix/service.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_deferred_updates.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/bone_state_animation.h"
#include "scene/view/view_poly.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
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

// A position along z as a matrix.
Matrix34 At(float x, float y, float z) { return Rows(I, J, K, Vec3(x, y, z)); }

// A skeleton of "base" with "arm", "leg" and "placement" below it, and files:
// "walk" (50 frames, the arm at z = frame, the leg hidden at 10 and shown at
// 20), "wave" (10 frames, a mesh patch on the arm at 0, 5 and 9) and "step"
// (11 frames, the placement bone from x 1 to x 11).
class StateAnimation : public RepositoryTest {
protected:
    StateAnimation() : delta_(eQuantImpl::delta)
    {
        eQuantImpl::delta = 0.01f;
        {
            xTest::eAnm anm;
            anm.Header().Bones({"arm", "leg"}).Frames(50);
            anm.Frame(0).Bone(0).Matrix(At(0, 0, 0)).Bone(1).Matrix(At(0, 0, 0));
            anm.Frame(10).Bone(0).Matrix(At(0, 0, 10)).Bone(1).Visible(0);
            anm.Frame(20).Bone(0).Matrix(At(0, 0, 20)).Bone(1).Visible(1);
            anm.Frame(49).Bone(0).Matrix(At(0, 0, 49));
            Write("d/Anim/Walk.anm", anm.bytes);
        }
        {
            const std::string patch = xTest::ePatch().End().bytes;
            xTest::eAnm anm;
            anm.Header().Bones({"arm"}).Frames(10);
            anm.Frame(0).Bone(0).Mesh(patch);
            anm.Frame(5).Bone(0).Mesh(patch);
            anm.Frame(9).Bone(0).Mesh(patch);
            Write("d/Anim/Wave.anm", anm.bytes);
        }
        {
            xTest::eAnm anm;
            anm.Header().Bones({"placement"}).Frames(11);
            anm.Frame(0).Bone(0).Matrix(At(1, 0, 0));
            anm.Frame(10).Bone(0).Matrix(At(11, 0, 0));
            Write("d/Anim/Step.anm", anm.bytes);
        }
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);

        entity.Instance(9);
        entity.CreateSkeleton();
        base = Bone("base", entity.Skeleton());
        arm = Bone("arm", base);
        leg = Bone("leg", base);
        placement = Bone("placement", base);
        entity.Skeleton()->CreateAnimationSystem();
    }
    ~StateAnimation() override
    {
        entity.Skeleton(nullptr, xEntity::xRaw::eId());
        eQuantImpl::delta = delta_;
        GlobalDestroy("mod");
    }
    static eBone* Bone(const char* name, eBone* parent)
    {
        auto* bone = new eBone;
        bone->Name(eTag(name));
        bone->LinkTo(parent);
        return bone;
    }
    eAnimationSystem& System() { return *entity.Skeleton()->Animations(); }
    void Load(const string& text) { xTest::LoadAnimations(System(), text); }
    const eStateAnimation* Animation(const char* tag)
    {
        return static_cast<const eStateAnimation*>(System().Animation(eTag(tag)));
    }
    eStateAnimator* Start(const char* tag, eAnimationFlags flags, float speed)
    {
        return static_cast<eStateAnimator*>(System().Start(eTag(tag), flags, speed));
    }

    float delta_;
    xTest::eSceneFixture scene;
    xTest::eStage stage{xScene::SS_READY};
    xTest::eOpenEntity entity;
    eBone* base = nullptr;
    eBone* arm = nullptr;
    eBone* leg = nullptr;
    eBone* placement = nullptr;
};

TEST_F(StateAnimation, TheBlockGivesItsKeysAndTheSpeedInFramesPerSecond)
{
    Load("{binary \"/Anim/Walk\" {name \"Stroll\"} {resume} {autostart} {pinback 2} {altitudecorrection 4}"
         " {smooth 3} {rotate \"Arm\" 0 0 1 0}} {binary \"/anim/walk\" {duration frames 25} {pinback} {movement}}"
         " {binary \"/anim/wave\" {name \"quick\"} {speed 3} {duration percent 50} {unknown 1 2}}");
    const eStateAnimation* stroll = Animation("stroll");
    ASSERT_NE(stroll, nullptr);
    EXPECT_TRUE(stroll->Resumable());
    EXPECT_TRUE(stroll->Autostart());
    EXPECT_EQ(stroll->Pinback(), 2);
    EXPECT_FLOAT_EQ(stroll->AltitudeDivisor(), 4.0f);
    EXPECT_FLOAT_EQ(stroll->Smooth(), 1.0f);
    EXPECT_EQ(stroll->RotateBone(), eTag("arm"));
    EXPECT_FLOAT_EQ(stroll->Speed(), 50.0f);
    EXPECT_FALSE(stroll->Movement());
    // The file's name is the tag unless "name" gives one.
    const eStateAnimation* walk = Animation("/anim/walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->Binary(), stroll->Binary());
    EXPECT_EQ(walk->Pinback(), 1);
    EXPECT_TRUE(walk->Movement());
    // 50 frames in 25: 2 * 50 = 100 frames per second, half a second.
    EXPECT_FLOAT_EQ(walk->Speed(), 100.0f);
    EXPECT_FLOAT_EQ(walk->Duration(1), 0.5f);
    EXPECT_FLOAT_EQ(walk->Duration(2), 0.25f);
    EXPECT_FLOAT_EQ(walk->LastFrame(), 49.0f);
    EXPECT_FLOAT_EQ(walk->RemainingTime(9, 1), 0.4f);
    EXPECT_FLOAT_EQ(walk->RemainingTime(10, -2), 0.05f);
    EXPECT_FALSE(walk->ChangesMeshes());
    // The last "speed" or "duration" wins.
    EXPECT_FLOAT_EQ(Animation("quick")->Speed(), 25.0f);
    EXPECT_TRUE(Animation("quick")->ChangesMeshes());
}

TEST_F(StateAnimation, AZeroOrNonFiniteSpeedOrDurationIsRefused)
{
    for (const char* block : {"{duration frames 0}", "{speed 0}", "{duration percent 0}", "{speed 1e39}",
                              "{duration frames 1e-39}"}) {
        const string text = xTest::ErrorTextOf([&] { Load(string("{binary \"/anim/walk\" ") + block + "}"); });
        EXPECT_EQ(text.rfind("Invalid duration parameter (must be non-zero) (bone_ani_state, 206)", 0), 0u)
            << block << ": " << text;
    }
    EXPECT_EQ(System().Animation(eTag("/anim/walk")), nullptr);
}

TEST_F(StateAnimation, TheDynamicSpeedMakesOneProfileAndABadOneIsAnError)
{
    Load("{binary \"/anim/walk\" {speed 2} {dynamicspeed {10 20 2} {20 30 0.5}}}");
    const auto& profile = Animation("/anim/walk")->DynamicSpeed();
    const std::vector<std::pair<float, float>> expected = {{-1e38f, 100}, {10, 100}, {20, 25}, {30, 100}, {1e38f, 100}};
    ASSERT_EQ(profile.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(profile[i].frame, expected[i].first) << i;
        EXPECT_FLOAT_EQ(profile[i].speed, expected[i].second) << i;
    }
    // From 0 at 100 frames per second, 1 frame a quant up to 10, then 2 from
    // 10 to 20 at the profile's 100, then a quarter of a frame to 30.
    eStateAnimator* walk = Start("/anim/walk", ANM_START, 1);
    EXPECT_FLOAT_EQ(walk->Position(), 1.0f);
    for (int i = 0; i < 9; ++i)
        walk->Quant();
    EXPECT_FLOAT_EQ(walk->Position(), 10.0f);
    walk->Quant();
    EXPECT_FLOAT_EQ(walk->Position(), 11.0f);
    // A step over a point of the profile takes each part at its own speed.
    walk->Operation(ANM_SET_FRAME, 19.5f);
    walk->Quant();
    EXPECT_NEAR(walk->Position(), 20.125f, 1e-4f);

    const string text =
        xTest::ErrorTextOf([&] { Load("{binary \"/anim/wave\" {name \"bad\"} {dynamicspeed {20 10 2}}}"); });
    EXPECT_EQ(text.rfind("Bad dynamic speed sequence for animation bad (bone_ani_state, 258)", 0), 0u) << text;
}

TEST_F(StateAnimation, APlayPosesTheBonesBetweenRecordsAndEndsOneQuantAfterTheLastFrame)
{
    Load("{binary \"/anim/walk\" {duration frames 25}}");
    eStateAnimator* walk = Start("/anim/walk", ANM_START, 1);
    ASSERT_NE(walk, nullptr);
    ASSERT_EQ(walk->Bones().size(), 2u);
    EXPECT_EQ(walk->Bones()[0], arm);
    // The start's own quant posed frame 0 and went on to frame 1.
    EXPECT_FLOAT_EQ(walk->Position(), 1.0f);
    walk->Quant();
    EXPECT_NEAR(arm->MatrixBase().Position().z, 1.0f, 1e-4f);
    string dump;
    walk->Dump(dump);
    EXPECT_EQ(dump, "* frame 2 inc 1e+02 = speed 1 * scale 1e+02");
    // The leg is hidden from frame 10 to frame 20.
    for (int i = 0; i < 10; ++i)
        walk->Quant();
    EXPECT_FALSE(leg->Visible());
    for (int i = 0; i < 10; ++i)
        walk->Quant();
    EXPECT_TRUE(leg->Visible());
    int quants = 0;
    while (walk->Quant() == eAnimator::eRunsOn)
        ++quants;
    // Frames 22 to 49 in 28 quants, then one more passes F and the next ends.
    EXPECT_EQ(quants, 28);
    EXPECT_FALSE(walk->IsRunning());
    EXPECT_NEAR(arm->MatrixBase().Position().z, 49.0f, 1e-4f);
    EXPECT_EQ(walk->Quant(), eAnimator::eIdle);
}

// A stopped animator the system let go of plays its animation again when
// asked: the same object, and every quant as a new one's.
TEST_F(StateAnimation, AnAnimatorPlayedAgainAfterItsSystemDroppedItPlaysAsANewOne)
{
    Load("{binary \"/anim/walk\" {duration frames 25} {smooth 2}}");
    const auto play = [&](eStateAnimator* walk) {
        std::vector<float> trace;
        while (walk->IsRunning()) {
            trace.push_back(walk->Position());
            trace.push_back(arm->MatrixBase().Position().z);
            trace.push_back(leg->Visible() ? 1.0f : 0.0f);
            System().Quant();
        }
        return trace;
    };
    arm->MatrixBase(At(0, 0, 7));
    eStateAnimator* first = Start("/anim/walk", ANM_START, 1);
    const std::vector<float> fresh = play(first);
    ASSERT_GT(fresh.size(), 30u);
    // The system let go of it at the end.
    System().Quant();
    EXPECT_EQ(System().Animator(eTag("/anim/walk")), nullptr);
    // Played another way, and left stopped half-way with the leg hidden.
    eStateAnimator* other = static_cast<eStateAnimator*>(
        System().Start(eTag("/anim/walk"), ANM_START | ANM_LOOP | ANM_NO_MESH, -2, eAnimationEventId("hit")));
    EXPECT_EQ(other, first);
    for (int i = 0; i < 30; ++i)
        System().Quant();
    other->AltitudeCorrection(4);
    System().Stop(eTag("/anim/walk"));
    System().Quant();
    EXPECT_EQ(System().Animator(eTag("/anim/walk")), nullptr);
    arm->MatrixBase(At(0, 0, 7));
    leg->Visible(true);
    eStateAnimator* again = Start("/anim/walk", ANM_START, 1);
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->IsLooped());
    EXPECT_FALSE(again->event.Valid());
    EXPECT_FLOAT_EQ(again->AltitudeOffset(), 0.0f);
    EXPECT_EQ(play(again), fresh);
}

TEST_F(StateAnimation, ABackwardsPlayStartsAtTheEndAndInvertsTheMiddleRecords)
{
    Load("{binary \"/anim/walk\" {duration frames 25}}");
    eStateAnimator* walk = Start("/anim/walk", ANM_START, -2);
    EXPECT_FLOAT_EQ(walk->Position(), 47.0f);
    EXPECT_NEAR(arm->MatrixBase().Position().z, 49.0f, 1e-4f);
    // Going down past 20 the "show" hides the leg, past 10 the "hide" shows it.
    while (walk->Position() > 15)
        walk->Quant();
    walk->Quant();
    EXPECT_FALSE(leg->Visible());
    while (walk->Position() > 5)
        walk->Quant();
    walk->Quant();
    EXPECT_TRUE(leg->Visible());
}

TEST_F(StateAnimation, RequestsOnARunningOrStoppedAnimator)
{
    Load("{binary \"/anim/walk\" {duration frames 25}} {binary \"/anim/wave\" {resume}}");
    xTest::eConsoleCapture capture;
    // A start at speed 0 warns and fails; the system reports the end.
    EXPECT_FALSE(System().Start(eTag("/anim/walk"), ANM_START, 0.0f)->IsRunning());
    EXPECT_NE(capture.Text().find("Zero animation speed is invalid!"), string::npos) << capture.Text();
    EXPECT_FALSE(
        System().Start(eTag("/anim/walk"), ANM_START, std::numeric_limits<float>::quiet_NaN())->IsRunning());
    // ANM_SET_SPEED on a stopped animator does nothing.
    eStateAnimator* walk = static_cast<eStateAnimator*>(System().SetSpeed(eTag("/anim/walk"), 3));
    EXPECT_FLOAT_EQ(walk->Speed(), 0.0f);
    // ANM_SET_FRAME starts it again at speed 1 from that frame.
    EXPECT_TRUE(walk->Operation(ANM_SET_FRAME, 30));
    EXPECT_FLOAT_EQ(walk->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(walk->Position(), 30.0f);
    walk->Operation(ANM_SET_FRAME | ANM_APPLY, 80);
    EXPECT_FLOAT_EQ(walk->Position(), 49.0f);
    EXPECT_NEAR(arm->MatrixBase().Position().z, 49.0f, 1e-4f);
    EXPECT_TRUE(walk->Operation(ANM_SET_SPEED, -0.5f));
    EXPECT_FLOAT_EQ(walk->Speed(), -0.5f);
    const string wrong = xTest::ErrorTextOf([&] { walk->Operation(ANM_SET_SPEED, 0); });
    EXPECT_EQ(wrong, "Wrong animation speed! (bone_ani_state, 367)\n");
    // A resume goes on from the frame, warning when the animation is not
    // resumable.
    walk->Operation(ANM_STOP, 1);
    EXPECT_TRUE(walk->Operation(ANM_RESUME, 2));
    EXPECT_FLOAT_EQ(walk->Position(), 49.0f);
    EXPECT_NE(capture.Text().find("calling ANM_RESUME for unresumable animation \"/anim/walk\" in "), string::npos)
        << capture.Text();
    const size_t warned = capture.Text().size();
    eAnimator* wave = System().Operation(eTag("/anim/wave"), ANM_RESUME, 1, eAnimationEventId());
    EXPECT_TRUE(wave->IsRunning());
    EXPECT_EQ(capture.Text().size(), warned);
}

TEST_F(StateAnimation, ALoopRestartsWithoutSmoothingKeepingNoMeshButNotSimulate)
{
    Load("{binary \"/anim/wave\" {speed 2}}");
    auto* view = new ePolyView;
    arm->AddView(view);
    eStateAnimator* wave = Start("/anim/wave", ANM_START | ANM_LOOP | ANM_NO_MESH | ANM_SIMULATE, 1);
    int looped = 0;
    for (int i = 0; i < 40; ++i)
        looped += wave->Quant() == eAnimator::eLooped ? 1 : 0;
    // Ten quants a round: frames 1 to 9, then the one that passes the end.
    EXPECT_EQ(looped, 4);
    EXPECT_TRUE(wave->IsRunning());
    EXPECT_TRUE(wave->IsLooped());
    // Simulated at first, then played without meshes: nothing was queued.
    EXPECT_TRUE(eDeferredUpdates::Get()->Entries().empty());
    EXPECT_NE(System().Animator(eTag("/anim/wave")), nullptr);
}

TEST_F(StateAnimation, AWindWithoutMeshesShowsTheEndFrameAndStops)
{
    Load("{binary \"/anim/walk\"}");
    arm->MatrixBase(At(0, 0, 7));
    eAnimator* walk = System().Wind(eTag("/anim/walk"), ANM_BEGIN);
    ASSERT_NE(walk, nullptr);
    EXPECT_FALSE(walk->IsRunning());
    EXPECT_NEAR(arm->MatrixBase().Position().z, 0.0f, 1e-4f);
    System().Wind(eTag("/anim/walk"), eAnimationFlags());
    EXPECT_NEAR(arm->MatrixBase().Position().z, 49.0f, 1e-4f);
    EXPECT_EQ(System().State(), -1);
}

TEST_F(StateAnimation, AWindWithMeshesRunsThroughEveryAction)
{
    Load("{binary \"/anim/wave\"}");
    auto* view = new ePolyView;
    arm->AddView(view);
    auto* wave = static_cast<eStateAnimator*>(System().Wind(eTag("/anim/wave"), ANM_BEGIN));
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->Speed(), -1000.0f);
    int quants = 0;
    while (wave->Quant() == eAnimator::eRunsOn)
        ++quants;
    EXPECT_LE(quants, 2);
    // Every record's patch, from the last to the first.
    ASSERT_EQ(eDeferredUpdates::Get()->Entries().size(), 3u);
    for (const auto& entry : eDeferredUpdates::Get()->Entries()) {
        EXPECT_EQ(entry.view, view);
        EXPECT_EQ(entry.animation, eTag("/anim/wave"));
    }
    // Shown at once on the views of the bone.
    eStateAnimator player(Animation("/anim/wave"), entity.Skeleton());
    player.OnBoneViews(arm);
    EXPECT_EQ(view->LastMeshAnimator(), eTag("/anim/wave"));
}

TEST_F(StateAnimation, AMovementAnimationMovesItsOwnerByThePlacementBone)
{
    Load("{binary \"/anim/step\" {movement} {speed 2}}");
    Matrix34 at = Matrix34::ID;
    at.Position() = Vec3(5, 5, 0);
    entity.SetPlacementMatrix(at, nullptr);
    xTest::eLog log;
    xTest::eEventLog events(&log, {EVENT_ANIMATION_MOVED});
    eStateAnimator* step = Start("/anim/step", ANM_START, 1);
    ASSERT_NE(step, nullptr);
    for (int i = 0; i < 4; ++i)
        step->Quant();
    // Frame 4 posed: the placement bone stands 5 units along the owner's x.
    EXPECT_NEAR(entity.Position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(entity.Position().y, 5.0f, 1e-3f);
    ASSERT_FALSE(events.entities.empty());
    EXPECT_EQ(events.entities.back(), &entity);
    EXPECT_EQ(log.size(), 5u);
    Matrix34 end;
    EXPECT_TRUE(Animation("/anim/step")->EndPlacement(end, entity.Skeleton()));
    // Without placement nothing moves.
    const Vec3 before = entity.Position();
    step->Operation(ANM_SET_FRAME | ANM_APPLY | ANM_NO_PLACEMENT, 9);
    EXPECT_EQ(entity.Position(), before);
}

TEST_F(StateAnimation, APinnedAnimationTakesTheFirstPoseOfItsBoneOrKeepsTheIdentity)
{
    Load("{binary \"/anim/walk\" {pinback 2}} {binary \"/anim/step\" {name \"pinned\"} {pinback 1} {speed 2}}");
    // The skeleton has no "body" bone: nothing is pinned.
    eStateAnimator* walk = Start("/anim/walk", ANM_START, 1);
    EXPECT_TRUE(walk->Compensation().IsEqual(Matrix34::ID, 1e-6f));
    // Against the placement bone's first pose, x 1: the top bones are
    // carried back by it.
    eStateAnimator* pinned = Start("pinned", ANM_START, 1);
    EXPECT_NEAR(pinned->Compensation().Position().x, -1.0f, 1e-5f);
    for (int i = 0; i < 4; ++i)
        pinned->Quant();
    EXPECT_NEAR(placement->MatrixBase().Position().x, 4.0f, 1e-4f);
}

TEST_F(StateAnimation, SmoothingBlendsInFromTheStartPoseAndTheRotateTurnsTheFileOnce)
{
    Load("{binary \"/anim/walk\" {smooth 0.2} {speed 2}}");
    arm->MatrixBase(At(0, 0, 100));
    eStateAnimator* walk = Start("/anim/walk", ANM_START, 1);
    // Smoothing over 10 frames: at frame 0 a tenth of the way from 100 to 0.
    EXPECT_NEAR(arm->MatrixBase().Position().z, 90.0f, 1e-3f);
    walk->Quant();
    EXPECT_NEAR(arm->MatrixBase().Position().z, 0.8f * 100 + 0.2f * 1, 1e-3f);
    for (int i = 0; i < 12; ++i)
        walk->Quant();
    EXPECT_NEAR(arm->MatrixBase().Position().z, 13.0f, 1e-3f);
    // A start without smoothing takes the file's pose at once.
    arm->MatrixBase(At(0, 0, 100));
    Start("/anim/walk", ANM_START | ANM_NO_SMOOTH, 1);
    EXPECT_NEAR(arm->MatrixBase().Position().z, 0.0f, 1e-3f);

    Load("{binary \"/anim/walk\" {name \"a\"} {rotate \"arm\" 0 0 1 90}} {binary \"/anim/walk\" {name \"b\"} "
         "{rotate \"arm\" 0 0 1 90}}");
    const eBinaryStateAnimation* file = Animation("a")->Binary();
    EXPECT_TRUE(file->Turned());
    const Quaternion& q = file->Transform(file->Frames()[0], file->Bones()[0].slot).rotation;
    EXPECT_NEAR(std::fabs(q.Dot(Quaternion(float(M_PI / 2), K, 1))), 1.0f, 1e-5f);
}

TEST_F(StateAnimation, TheAltitudeCorrectionRaisesTheTopBonesOfAPinnedAnimation)
{
    Load("{binary \"/anim/walk\" {pinback 1} {altitudecorrection 2}} {binary \"/anim/wave\" {name \"flat\"}}");
    eStateAnimator* walk = Start("/anim/walk", ANM_START, 1);
    walk->AltitudeCorrection(4);
    // 4 / 2 * 50 * 0.02 = 2 units a second, 0.02 a quant.
    EXPECT_FLOAT_EQ(walk->AltitudeRate(), 2.0f);
    walk->Quant();
    walk->Quant();
    EXPECT_NEAR(walk->AltitudeOffset(), 0.04f * 2, 1e-5f);
    eStateAnimator* flat = Start("flat", ANM_START, 1);
    flat->AltitudeCorrection(4);
    EXPECT_FLOAT_EQ(flat->AltitudeRate(), 0.0f);
}

}  // namespace

namespace {

TEST_F(StateAnimation, AStoredLoopingAnimationLoadsBackAtItsFrameWithItsSpeedAndEvent)
{
    Load("{binary \"/anim/walk\"}");
    const eAnimationEventId hit("t_state_hit");
    entity.Skeleton()->ExternalParams().Flag(eBone::EP_STATE, true);
    eStateAnimator* walk = Start("/anim/walk", ANM_START | ANM_LOOP, 0.5f);
    walk->event = hit;
    while (walk->Position() < 12)
        walk->Quant();
    ASSERT_FLOAT_EQ(walk->Position(), 12.0f);
    xTest::eSkeletonServer server(entity.Skeleton());
    const auto store = [&] { return xTest::Written([&](auto& w) { xRix::xService::Store(&server, w); }); };
    const std::string text = store();
    EXPECT_NE(text.find("{\"/anim/walk\" 12 0.5 1 \"t_state_hit\"}"), std::string::npos) << text;
    System().Stop(eTag("/anim/walk"));
    ASSERT_FALSE(walk->IsRunning());
    xTest::eTextReader in(text);
    xRix::xService::Load(&server, in.reader);
    ASSERT_TRUE(walk->IsRunning());
    EXPECT_FLOAT_EQ(walk->Position(), 12.0f);
    EXPECT_FLOAT_EQ(walk->Speed(), 0.5f);
    EXPECT_TRUE(walk->IsLooped());
    EXPECT_EQ(walk->event, hit);
    EXPECT_EQ(store(), text);
}

}  // namespace
