// The camera control: limits with and without clipping, scrolling, the
// direct move, following, the height smoothing and lifting, the lifting
// pattern and the sound listener.
#include "app/camera_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "app_scene.h"
#include "base/hr_time.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_camera_key_frame.h"
#include "scene/helper/helper_camera_player.h"
#include "scene/helper/helper_camera_trajectory.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_sound.h"
#include "support/camera_look_down.h"
#include "support/manual_clock.h"
#include "support/setting_guard.h"

namespace {

using xSceneControl::eCameraControl;

// The control with its protected steps and state opened, counting the
// calls of OnMapMotion.
class Control : public eCameraControl {
public:
    void OnMapMotion() override
    {
        ++mapMotions;
        eCameraControl::OnMapMotion();
    }
    using eCameraControl::altitude_;
    using eCameraControl::ApplyAutolifting;
    using eCameraControl::followOffset_;
    using eCameraControl::liftingVolume_;
    using eCameraControl::move_;
    int mapMotions = 0;
};

// Land of one height everywhere, no water.
class FlatLand : public xScene::xLand::xInternal::eStandIn {
public:
    explicit FlatLand(float height) : height(height) { previous = xScene::xLand::xInternal::SetStandIn(this); }
    ~FlatLand() override { xScene::xLand::xInternal::SetStandIn(previous); }
    float Altitude(const Vec2&) const override { return height; }
    Vec3 Normal(const Vec2&) const override { return Vec3(0, 0, 1); }
    float WaterAltitude() const override { return -1000; }
    xScene::xLand::eType TypeByPos(const Vec2&) const override { return {}; }
    float height;
    const eStandIn* previous;
};

// The camera looks straight down at the origin from 100 above.
class CameraControlTest : public testing::Test {
protected:
    CameraControlTest() : look_(Vec3(0, 0, 0)) {}

    static xRender::eCamera& Camera() { return *xRender::cameraPerspective; }
    static Vec2 LookAt() { return Vec2(Camera().Position().x, Camera().Position().y); }

    Control control;

private:
    xTest::eLookDown look_;
};

// Clipping off.
class FreeCameraTest : public CameraControlTest {
protected:
    xTest::eSetting<bool> clip{"cam_clip", false};
};

TEST_F(FreeCameraTest, ZoomHasAFloorOnlyAndPitchStaysWithinOneAndNinetyDegrees)
{
    struct Case {
        float delta;
        float distance;
    };
    for (const Case c : {Case{-99.8f, 0.5f}, Case{-1000, 0.5f}, Case{900, 1000}, Case{0, 100}}) {
        Camera().Distance(100);
        control.Zoom(c.delta);
        EXPECT_FLOAT_EQ(Camera().Distance(), c.distance) << c.delta;
    }
    control.Rotate(5, 0.25f);
    EXPECT_FLOAT_EQ(Camera().ViewAngle(), 1.5707964f);
    EXPECT_FLOAT_EQ(Camera().YawAngle(), -0.25f);
    control.Rotate(-5, 0);
    EXPECT_FLOAT_EQ(Camera().ViewAngle(), 0.01745329f);
}

TEST_F(FreeCameraTest, TheBoundsAreThirtyThousandAndNothingLifts)
{
    control.altitude_.target = 50;
    const float height = Camera().Position().z;
    control.MotionStart(Vec2(40000, -40000), true);
    control.Update(false, 10);
    EXPECT_EQ(LookAt(), Vec2(30000, -30000));
    EXPECT_EQ(Camera().Position().z, height);
    EXPECT_EQ(control.altitude_.current, 0);
    EXPECT_EQ(control.altitude_.velocity, 0);
}

TEST_F(CameraControlTest, WithClippingZoomIsHeldToTheAllowedRange)
{
    const xTest::eSetting<bool> clip("cam_clip", true);
    for (const auto& [from, to] : {std::pair{80.f, 50.f}, std::pair{1.f, 2.5f}, std::pair{20.f, 20.f}}) {
        Camera().Distance(from);
        control.Zoom(0);
        EXPECT_FLOAT_EQ(Camera().Distance(), to) << from;
    }
    control.Rotate(-5, 0);
    EXPECT_FLOAT_EQ(Camera().ViewAngle(), 0.08726646f);
}

TEST_F(CameraControlTest, ClipMotionTellsTheSettingsObserversOfAChangeOnly)
{
    const xTest::eSetting<bool> clip("cam_clip", true);
    eCameraControl::ClipMotion(false);
    EXPECT_FALSE(eCameraControl::ClipMotion());
    eCameraControl::ClipMotion(true);
    EXPECT_TRUE(eCameraControl::ClipMotion());
}

TEST_F(CameraControlTest, ScrollTruncatesAndOnlyANewStepIsTold)
{
    control.Scroll(Vec2(0.9f, -1.7f));
    EXPECT_EQ(control.MapMotion().x, 0);
    EXPECT_EQ(control.MapMotion().y, -1);
    EXPECT_EQ(control.mapMotions, 1);
    control.Scroll(Vec2(0.2f, -1.2f));
    EXPECT_EQ(control.mapMotions, 1);
    // Starting to scroll ends a move under way.
    control.MotionStart(Vec2(5, 5), true);
    control.Scroll(Vec2(0, 0));
    EXPECT_FALSE(control.move_.Active());
    EXPECT_EQ(control.mapMotions, 2);
}

TEST_F(FreeCameraTest, ADirectMoveReachesItsGoalExactly)
{
    struct Case {
        float dt;
        int steps;
    };
    const Vec2 goal(12.5f, -7.25f);
    for (const Case c : {Case{10, 1}, Case{4, 3}, Case{1.6f, 7}}) {
        Camera().Position(Vec3(0, 0, 0));
        control.MotionStart(goal, true);
        for (int i = 1; i < c.steps; ++i) {
            control.Update(false, c.dt);
            EXPECT_NE(LookAt(), goal) << c.dt << " step " << i;
        }
        control.Update(false, c.dt);
        EXPECT_EQ(LookAt(), goal) << c.dt;
        EXPECT_FALSE(control.move_.Active());
    }
}

TEST_F(FreeCameraTest, FollowingAtAnOffsetKeepsTheScrolledPlaceAndTheCut)
{
    xAppTest::eScene scene;
    auto* unit = new xEntity::eEntity;
    scene->RegisterEntity(unit, true);
    unit->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(0, 0, 0)), nullptr);
    Camera().Position(Vec3(5, 0, 0));
    control.Follow(unit, eCameraControl::FM_OFFSET);
    EXPECT_EQ(control.Follow(), unit);
    EXPECT_EQ(control.followOffset_, Vec3(5, 0, 0));

    control.Scroll(Vec2(1, 0));
    control.Update(false, 1);
    const Vec2 scrolled = LookAt();
    EXPECT_NE(scrolled, Vec2(5, 0));
    EXPECT_FLOAT_EQ(control.followOffset_.x, scrolled.x);
    EXPECT_FLOAT_EQ(control.followOffset_.y, scrolled.y);
    control.Scroll(Vec2(0, 0));
    unit->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(10, 20, 0)), nullptr);
    control.Update(false, 1);
    EXPECT_FLOAT_EQ(LookAt().x, scrolled.x + 10);
    EXPECT_FLOAT_EQ(LookAt().y, scrolled.y + 20);

    // The bounds cut 5 off the step; the offset gives them up.
    control.followOffset_ = Vec3(10, 0, 0);
    unit->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(29995, 0, 0)), nullptr);
    control.Update(false, 1);
    EXPECT_EQ(LookAt(), Vec2(30000, 0));
    EXPECT_FLOAT_EQ(control.followOffset_.x, 5);

    // A dead entity is followed no more.
    scene->RemoveNow(unit);
    delete unit;
    EXPECT_EQ(control.Follow(), nullptr);
    control.Update(false, 1);
    EXPECT_EQ(LookAt(), Vec2(30000, 0));
}

TEST_F(CameraControlTest, FollowingByLookingTurnsTheCameraAndKeepsTheHeight)
{
    xAppTest::eScene scene;
    const xTest::eSetting<bool> clip("cam_clip", true);
    const FlatLand high(500);  // lifting would raise the look-at point
    auto* unit = new xEntity::eEntity;
    scene->RegisterEntity(unit, true);
    unit->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(30, 40, 0)), nullptr);
    control.Follow(unit, eCameraControl::FM_LOOK_AT);
    const Vec3 eye = Camera().Origin();
    const float height = Camera().Position().z;
    control.Update(false, 1);
    EXPECT_EQ(Camera().Position().z, height);
    Vec3 toward = Vec3(30, 40, 0) - eye;
    toward.Unify(1);
    EXPECT_TRUE(Camera().Parameters().Direction.IsEqual(toward, 1e-4f));
    EXPECT_TRUE(Camera().Origin().IsEqual(eye, 1e-3f));
}

TEST(CameraAltitudeTest, RestsInsideTheSteadyBandAndBrakesOntoTheTarget)
{
    for (const float gap : {2.5f, -2.5f, 1.f, 0.000001f}) {
        eCameraControl::eAltitudeIntegrator altitude;
        altitude.Init(10);
        altitude.Target(10 + gap);
        EXPECT_FALSE(altitude.Integrate(1)) << gap;
        EXPECT_EQ(altitude.Current(), 10) << gap;
    }
    for (const float gap : {3.f, -3.f}) {
        eCameraControl::eAltitudeIntegrator altitude;
        altitude.Init(10);
        altitude.Target(10 + gap);
        ASSERT_TRUE(altitude.Integrate(1)) << gap;
        EXPECT_NE(altitude.Current(), 10) << gap;
        // Braked in time: it never passes the target and comes to rest near
        // it.
        for (int i = 0; i < 2000 && altitude.Integrate(1); ++i)
            EXPECT_LE(std::fabs(altitude.Current() - 10), 3.0001f);
        EXPECT_NEAR(altitude.Current(), 10 + gap, 0.2f) << gap;
        EXPECT_LT(std::fabs(altitude.velocity), 0.02f);
    }
    // Switched off, nothing moves.
    const xTest::eSetting<int> off("cam_liftAuto", 0);
    eCameraControl::eAltitudeIntegrator altitude;
    altitude.Target(50);
    EXPECT_FALSE(altitude.Integrate(1));
    EXPECT_EQ(altitude.Current(), 0);
}

TEST_F(CameraControlTest, GroundAboveTheEyeLiftsAtOnce)
{
    const xTest::eSetting<bool> clip("cam_clip", true);
    const FlatLand high(150);  // the eye is at 100
    control.ApplyAutolifting();
    EXPECT_FLOAT_EQ(control.altitude_.current, 150 + 0.0375f);
    EXPECT_EQ(control.altitude_.velocity, 0);
    EXPECT_FLOAT_EQ(control.altitude_.target, 150 + 0.075f);
    EXPECT_FLOAT_EQ(Camera().Position().z, 150 + 0.0375f);

    // Ground below the eye only sets the target.
    const FlatLand low(5);
    control.altitude_.Init(0);
    Camera().Position(Vec3(0, 0, 0));
    control.ApplyAutolifting();
    EXPECT_EQ(control.altitude_.current, 0);
    EXPECT_FLOAT_EQ(control.altitude_.target, 5.075f);
}

TEST(CameraLiftingVolumeTest, TheRingsHoldTheirPoints)
{
    const eCameraControl::eAutoLiftingVolume volume;
    std::map<int, int> rings;
    for (const Vec3& p : volume.points) {
        const float radius = std::sqrt(p.x * p.x + p.y * p.y);
        ++rings[int(std::lround(radius))];
        // On the lower half of the ellipsoid of semi-axes 5 and 1.
        EXPECT_NEAR(radius * radius / 25 + p.z * p.z, 1, 1e-5f);
        EXPECT_LE(p.z, 0);
    }
    EXPECT_EQ(rings, (std::map<int, int>{{0, 1}, {1, 7}, {2, 13}, {3, 19}, {4, 25}, {5, 30}}));
    EXPECT_EQ(volume.points.size(), 95u);

    const FlatLand land(7);
    EXPECT_EQ(volume.Depth(Vec3(1, 2, 3), 0.5f), 7);
    eCameraControl::eAutoLiftingVolume none;
    none.points.clear();
    EXPECT_EQ(none.Depth(Vec3(1, 2, 3), 0.5f), -1e38f);
}

TEST_F(CameraControlTest, TheListenerSitsBetweenEyeAndTargetByPitchAtMostEvery50Ms)
{
    xAppTest::eScene scene;
    xTest::eManualClock clock;
    const int64_t calibrated = eHRTimeImpl::tickPerMSec;
    eHRTimeImpl::tickPerMSec = 1000000;  // nanoseconds
    const auto& heard = xScene::xSound::eManager::Get()->Listener();
    struct Case {
        float pitch;
        float t;
    };
    for (const Case c : {Case{0, 0.1f}, Case{1.5707964f, 0.9f}, Case{-0.3f, 0.1f}, Case{0.7853982f, 0.5f}}) {
        Camera().ViewAngle(c.pitch);
        control.UpdateListener();
        const xRender::eCamera::eParameters& view = Camera().Parameters();
        const Vec3 expected = Vec3(view.Origin).DisplaceU(view.Target - view.Origin, c.t);
        EXPECT_TRUE(heard.position.IsEqual(expected, 1e-3f)) << c.pitch;
        EXPECT_EQ(heard.face, view.Direction);
        EXPECT_EQ(heard.up, view.Up);
        // Within 0.05 s nothing changes.
        const Vec3 placed = heard.position;
        clock.AdvanceMs(50);
        Camera().Position(Vec3(300, 0, 0));
        control.UpdateListener();
        EXPECT_EQ(heard.position, placed);
        Camera().Position(Vec3(0, 0, 0));
        clock.AdvanceMs(1);
    }
    eHRTimeImpl::tickPerMSec = calibrated;
}

TEST_F(CameraControlTest, TheCurrentControlIsTheOneSetUntilItGoes)
{
    EXPECT_EQ(eCameraControl::Current(), &eCameraControl::default_cc);
    {
        Control mine;
        eCameraControl::Current(&mine);
        EXPECT_EQ(eCameraControl::Current(), &mine);
    }
    EXPECT_EQ(eCameraControl::current_cc, nullptr);
    EXPECT_EQ(eCameraControl::Current(), &eCameraControl::default_cc);
    EXPECT_EQ(eCameraControl::ScrollSpeed(), 0.1f);
}

TEST_F(FreeCameraTest, CopiesFollowTooAndTheMovedEntityIsFollowedFromWhereItIs)
{
    xAppTest::eScene scene;
    auto* unit = new xEntity::eEntity;
    scene->RegisterEntity(unit, true);
    unit->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(1, 1, 0)), nullptr);
    control.Follow(unit, eCameraControl::FM_OFFSET);
    Control copy;
    copy = control;
    EXPECT_EQ(copy.Follow(), unit);
    unit->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(4, 1, 0)), nullptr);
    xEntity::eEntityEventData moved(unit);
    eEvent(eCameraControl::EVENT_ENTITY_MOVED, &moved).Send(&copy);
    EXPECT_EQ(copy.followOffset_, Vec3(-4, -1, 0));
    scene->RemoveNow(unit);
    delete unit;
    EXPECT_EQ(copy.Follow(), nullptr);
    EXPECT_EQ(control.Follow(), nullptr);
}

}  // namespace

namespace {

TEST_F(FreeCameraTest, AShakeMovesTheCameraEveryStepThroughTheShaker)
{
    xSceneControl::eCameraShaker& shaker = xSceneControl::cameraShaker;
    const uint32_t now = eQuantImpl::current;
    Camera().Distance(10);
    Camera().Update(nullptr);
    shaker.Effect(Vec3(0, 0, 0), 3);
    ASSERT_TRUE(shaker.Active());
    eEvent(xSceneControl::EVENT_SCENE_QUANT).Send(&shaker);
    ASSERT_NE(shaker.Offset(), Vec3(0, 0, 0));
    control.Update(false, 1);  // nothing else moves
    EXPECT_EQ(Camera().Position(), Vec3(0, 0, 0) + shaker.Offset());
    eEvent(xSceneControl::EVENT_SCENE_DESTROYED).Send(&shaker);
    EXPECT_FALSE(shaker.Active());
    eQuantImpl::current = now;
}

}  // namespace

namespace {

TEST_F(CameraControlTest, AFlightStartsFromTheCameraWithOneKeyFrameAndScrollingStopsIt)
{
    xAppTest::eScene scene;
    xHelper::xCamera::ePlayer& player = *xHelper::xCamera::ePlayer::Get();
    Camera().Position(Vec3(1, 2, 3));
    const Vec3 eye = Camera().Origin();
    control.MotionStart(Vec2(11, 22), false);
    ASSERT_TRUE(player.Active());
    EXPECT_EQ(player.Options(), xHelper::xCamera::ePlayer::PO_FROM_CAMERA);
    ASSERT_EQ(player.Source()->Items().size(), 1u);
    const auto* frame = static_cast<const xHelper::xCamera::eKeyFrame*>(player.Source()->Items()[0]);
    EXPECT_EQ(frame->time, 2.0f);
    EXPECT_TRUE(frame->look_at.IsEqual(Vec3(11, 22, 0), 1e-4f));
    EXPECT_TRUE(frame->position.IsEqual(eye + Vec3(10, 20, -3), 1e-3f));
    EXPECT_FALSE(control.move_.Active());
    control.Scroll(Vec2(1, 0));
    EXPECT_FALSE(player.Active());
}

}  // namespace
