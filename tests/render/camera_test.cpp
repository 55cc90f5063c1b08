#include <gtest/gtest.h>

#include <cmath>

#include "render/context/camera.h"
#include "render/effect/haze.h"
#include "render/effect/water.h"

namespace {

using xGeometry::eFrustum;
using xRender::eCamera;

constexpr float kHalfPi = 1.5707964f;

// The scene camera for the duration of a test, given back afterwards.
class eCameraTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = *xRender::cameraPerspective; }
    void TearDown() override { *xRender::cameraPerspective = saved_; }

    // A 90-degree square camera 100 above the origin, looking straight down:
    // near plane at the highest terrain (25.6), far plane on the ground.
    static eCamera& LookingDown()
    {
        eCamera& camera = *xRender::cameraPerspective;
        camera.DisableUpdate(true);
        camera.WideScreenCorrect(false);
        camera.NearZOverride(0);
        camera.FarZOverride(0);
        camera.FOV(kHalfPi);
        camera.ViewPortSize(Vec2(100, 100));
        camera.Position(Vec3(0, 0, 0));
        camera.Distance(100);
        camera.YawAngle(0);
        camera.ViewAngle(kHalfPi);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
        return camera;
    }

private:
    eCamera saved_;
};

void ExpectPlane(const xGeometry::ePlaneGeneric<Vec3>& plane, Vec3 normal, const Vec3& through)
{
    normal.Unify();
    EXPECT_NEAR(plane.normal.x, normal.x, 1e-4f);
    EXPECT_NEAR(plane.normal.y, normal.y, 1e-4f);
    EXPECT_NEAR(plane.normal.z, normal.z, 1e-4f);
    EXPECT_NEAR(plane.Distance(through), 0, 1e-2f);
}

TEST_F(eCameraTest, LookingDownBuildsBasisAndDepthRange)
{
    const eCamera& camera = LookingDown();
    const eCamera::eParameters& p = camera.Parameters();
    EXPECT_TRUE(p.Origin.IsEqual(Vec3(0, 0, 100), 1e-3f));
    EXPECT_TRUE(p.Direction.IsEqual(Vec3(0, 0, -1), 1e-6f));
    EXPECT_TRUE(p.Right.IsEqual(Vec3(1, 0, 0), 1e-6f));
    EXPECT_TRUE(p.Up.IsEqual(Vec3(0, -1, 0), 1e-6f));
    EXPECT_NEAR(camera.NearZ(), 74.4f, 1e-3f);
    EXPECT_NEAR(camera.FarZ(), 100.f, 1e-3f);
    EXPECT_FALSE(p.HorizonInView);
}

// Depth runs from the near plane (0) to the far plane (1) whatever the
// point's offset from the axis; a box counts by its point nearest the eye.
TEST_F(eCameraTest, DepthRunsFromNearToFarPlane)
{
    eCamera& camera = LookingDown();  // near 74.4 below the eye, far 100
    struct Case {
        Vec3 point;
        float depth;
    };
    for (const Case& c : {Case{Vec3(0, 0, 0), 1}, Case{Vec3(40, -30, 0), 1}, Case{Vec3(5, 5, 25.6f), 0},
                          Case{Vec3(0, 0, 12.8f), 0.5f}, Case{Vec3(0, 0, 30), -4.4f / 25.6f}})
        EXPECT_NEAR(camera.GetDepth(c.point), c.depth, 1e-4f) << c.point.z;
    const xGeometry::eBox3 box{Vec3(-1, -1, 0), Vec3(1, 1, 12.8f)};
    EXPECT_NEAR(camera.GetDepth(box, nullptr), 0.5f, 1e-4f);
    // Placed 6.4 higher and turned on its side: its top reaches 12.8 + 6.4.
    Matrix34 placed = Matrix34::ID;
    placed.AxisY() = Vec3(0, 0, 1);
    placed.AxisZ() = Vec3(0, -1, 0);
    placed.Position() = Vec3(0, 0, 6.4f);
    const xGeometry::eBox3 flat{Vec3(-1, -6.4f, -1), Vec3(1, 6.4f, 1)};
    EXPECT_NEAR(camera.GetDepth(flat, &placed), 0.5f, 1e-4f);
}

// The planes in the order near, far, x−, x+, y+, y−, each normal pointing
// out of the volume; screen up is world −y for this camera.
TEST_F(eCameraTest, FrustumPlanesOfNinetyDegreeCamera)
{
    const eFrustum& f = LookingDown().Frustum();
    const Vec3 eye(0, 0, 100);
    ExpectPlane(f.planes[eFrustum::eNear], Vec3(0, 0, 1), Vec3(0, 0, 25.6f));
    ExpectPlane(f.planes[eFrustum::eFar], Vec3(0, 0, -1), Vec3(0, 0, 0));
    ExpectPlane(f.planes[eFrustum::eLeft], Vec3(-1, 0, 1), eye);
    ExpectPlane(f.planes[eFrustum::eRight], Vec3(1, 0, 1), eye);
    ExpectPlane(f.planes[eFrustum::eTop], Vec3(0, -1, 1), eye);
    ExpectPlane(f.planes[eFrustum::eBottom], Vec3(0, 1, 1), eye);
}

// The screen points the test is told of, brought back into the world.
TEST_F(eCameraTest, PointInCameraAtScreenLimits)
{
    const eCamera& camera = LookingDown();
    struct eCase {
        Vec3 screen;
        bool inside;
    } const cases[] = {
        {Vec3(1.05f, -1.05f, 0.5f), true}, {Vec3(0, 0, 0.05f), false}, {Vec3(0, 0, 0.12f), true},
        {Vec3(0, 0, 0.98f), true},         {Vec3(1.15f, 0, 0.5f), false},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(xRender::PointInCamera(camera.UnXform(c.screen)), c.inside) << c.screen.x << " " << c.screen.z;
}

TEST_F(eCameraTest, PointInCamera)
{
    LookingDown();
    struct eCase {
        Vec3 point;
        bool inside;
    } const cases[] = {
        {Vec3(0, 0, 10), true},        // on the axis between the planes
        {Vec3(85, -85, 10), true},     // corner at 0.94 of the half width
        {Vec3(95, 0, 10), true},       // 1.055: within the margin of 1.1
        {Vec3(105, 0, 10), false},     // 1.167: beyond it
        {Vec3(0, -105, 10), false},
        {Vec3(0, 0, 30), false},       // above the near plane
        {Vec3(0, 0, 25), false},       // just past it: depth below 0.1
        {Vec3(0, 0, -1), false},       // below the far plane
    };
    for (const eCase& c : cases) {
        Vec3 screen(ZERO_VALUE);
        EXPECT_EQ(xRender::PointInCamera(c.point, &screen), c.inside)
            << c.point.x << " " << c.point.y << " " << c.point.z << " -> " << screen.x << " " << screen.y << " "
            << screen.z;
    }
    Vec3 screen(ZERO_VALUE);
    xRender::PointInCamera(Vec3(45, 0, 10), &screen);
    EXPECT_NEAR(screen.x, 0.5f, 1e-4f);
    EXPECT_NEAR(screen.y, 0.f, 1e-4f);
}

TEST_F(eCameraTest, PointOutsideCountsWhenReflectionCameraSeesIt)
{
    LookingDown();
    *xRender::xWater::reflectionCamera = *xRender::cameraPerspective;
    xRender::xWater::reflectionCamera->Position(Vec3(1000, 0, 0));
    const Vec3 point(1000, 0, 10);
    EXPECT_FALSE(xRender::PointInCamera(point));
    xRender::xWater::reflection_type = 2;
    EXPECT_TRUE(xRender::PointInCamera(point));
    xRender::xWater::reflection_type = 0;
}

TEST_F(eCameraTest, XformAndUnXformAreInverse)
{
    const eCamera& camera = LookingDown();
    const Vec3 world(20, -30, 5);
    const Vec3 back = camera.UnXform(camera.Xform(world));
    EXPECT_TRUE(back.IsEqual(world, 1e-3f));
    Vec3 ground = camera.Xform(Vec3(20, -30, 0));
    camera.UnXform(ground, 0);
    EXPECT_TRUE(ground.IsEqual(Vec3(20, -30, 0), 1e-3f));
}

TEST_F(eCameraTest, NearPlaneLimitsAndOverrides)
{
    eCamera& camera = LookingDown();
    camera.ViewAngle(0.6108652f);
    camera.Distance(20);
    EXPECT_FLOAT_EQ(camera.NearZ(), 0.4f);
    camera.Distance(30);
    EXPECT_FLOAT_EQ(camera.NearZ(), 5.f);
    camera.NearZOverride(2);
    camera.FarZOverride(700);
    camera.Update(nullptr);
    EXPECT_FLOAT_EQ(camera.NearZ(), 2.f);
    EXPECT_FLOAT_EQ(camera.FarZ(), 700.f);
}

TEST_F(eCameraTest, HazeCapsFarPlaneUnlessOverridden)
{
    eCamera& camera = LookingDown();
    camera.ViewAngle(0.3f);
    camera.Distance(90);
    const float unhazed = camera.FarZ();
    ASSERT_GT(unhazed, 300.f);
    const xRender::eHaze saved = xRender::haze;
    xRender::haze.MinStart(100);
    xRender::haze.MinEnd(300);
    xRender::haze.Enable(true);
    camera.Update(nullptr);
    EXPECT_FLOAT_EQ(camera.FarZ(), 300.f);
    camera.FarZOverride(1000);
    camera.Update(nullptr);
    EXPECT_FLOAT_EQ(camera.FarZ(), 1000.f);
    xRender::haze = saved;
}

TEST_F(eCameraTest, ParallelCameraHasNoHorizon)
{
    eCamera camera;
    camera.ViewPortSize(Vec2(800, 600));
    EXPECT_FLOAT_EQ(camera.ProjMatrix().e[0], 2.f / 800);
    EXPECT_FLOAT_EQ(camera.ProjMatrix().e[5], 2.f / 600);
    EXPECT_FLOAT_EQ(camera.ProjMatrix().e[10], 0.5f / 100);
    EXPECT_FALSE(camera.Parameters().HorizonInView);
}

// Straight down, yaw still turns the picture: right is (1, 0, 0) turned.
TEST_F(eCameraTest, YawTurnsCameraLookingStraightDown)
{
    eCamera& camera = LookingDown();
    camera.YawAngle(kHalfPi);
    const Vec3& r = camera.Parameters().Right;
    EXPECT_NEAR(std::fabs(r.y), 1.f, 1e-5f);
    EXPECT_NEAR(r.x, 0.f, 1e-5f);
}

TEST_F(eCameraTest, WideScreenKeepsVerticalFieldOfView)
{
    eCamera& camera = LookingDown();
    camera.WideScreenCorrect(true);
    camera.ViewPortSize(Vec2(800, 600));
    const float vertical43 = camera.ProjMatrix().e[5];
    camera.ViewPortSize(Vec2(1600, 900));
    EXPECT_NEAR(camera.ProjMatrix().e[5], vertical43, 1e-5f);
}

TEST_F(eCameraTest, CountersAndDisabledUpdates)
{
    eCamera& camera = LookingDown();
    const uint16_t frame = camera.SyncFrame();
    const uint16_t unpitch = camera.UnpitchSyncFrame();
    camera.Distance(120);
    EXPECT_EQ(camera.SyncFrame(), uint16_t(frame + 1));
    EXPECT_EQ(camera.UnpitchSyncFrame(), unpitch);
    camera.YawAngle(0.5f);
    EXPECT_EQ(camera.UnpitchSyncFrame(), uint16_t(unpitch + 1));
    camera.DisableUpdate(true);
    camera.Distance(300);
    EXPECT_EQ(camera.SyncFrame(), uint16_t(frame + 2));
    camera.DisableUpdate(false);
    camera.Position(Vec3(0, 0, 0));  // unchanged: no rebuild
    EXPECT_EQ(camera.SyncFrame(), uint16_t(frame + 2));
}

// Mirrored in the ground, the eye goes below it and the planes swap
// winding, so points above the ground that were seen are now outside.
TEST_F(eCameraTest, MakeReflectiveMirrorsEyeAndFrustum)
{
    eCamera camera = LookingDown();
    camera.MakeReflective(xGeometry::ePlaneGeneric<Vec3>{Vec3(0, 0, 1), 0});
    EXPECT_TRUE(camera.Origin().IsEqual(Vec3(0, 0, -100), 1e-3f));
    EXPECT_NEAR(camera.Parameters().Target.z, 0.f, 1e-5f);
    const Vec3 mirrored = camera.Xform(Vec3(10, 10, -10));
    const Vec3 original = xRender::cameraPerspective->Xform(Vec3(10, 10, 10));
    EXPECT_NEAR(mirrored.z, original.z, 1e-4f);
    EXPECT_TRUE(xGeometry::Intersecting(camera.Frustum(), Vec3(10, 10, -10)));
    EXPECT_FALSE(xGeometry::Intersecting(camera.Frustum(), Vec3(10, 10, 10)));
}

TEST_F(eCameraTest, CopyRebuildsFrustumOnOwnMatrices)
{
    eCamera copy = LookingDown();
    EXPECT_EQ(copy.Frustum().clipToWorld, &copy.UnxformMatrix());
    EXPECT_EQ(copy.Frustum().planes[eFrustum::eFar].offset,
              xRender::cameraPerspective->Frustum().planes[eFrustum::eFar].offset);
}

}  // namespace

namespace {

TEST_F(eCameraTest, InViewTestsThePointAgainstTheFrustumAlone)
{
    const eCamera& camera = LookingDown();
    EXPECT_TRUE(camera.InView(Vec3(0, 0, 10)));
    EXPECT_TRUE(camera.InView(Vec3(85, -85, 10)));
    EXPECT_FALSE(camera.InView(Vec3(105, 0, 10)));  // outside the side planes
    EXPECT_FALSE(camera.InView(Vec3(0, 0, 30)));    // above the near plane
    EXPECT_FALSE(camera.InView(Vec3(0, 0, -1)));    // below the far plane
}

}  // namespace
