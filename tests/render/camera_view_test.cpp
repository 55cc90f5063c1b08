/*
 * Builds cameras, drives them through setters, SetView and saved states, and checks the rebuilt
 * matrices, frustum, angles and counters against values worked out by hand or by a second route.
 * Most tests start from Perspective, which returns a finished 4:3 camera. Others use
 * xTest::eLookDown and the global xRender::cameraPerspective, the one camera that announces its
 * rebuilds. The 16-bit SyncFrame and UnpitchSyncFrame counters tell how often a camera was rebuilt
 * or turned, so tests read them before acting and compare the difference afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/event.h"
#include "render/context/camera.h"
#include "render/context/camera_state.h"
#include "render/device/render_device.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/setting_guard.h"

namespace {

using xRender::eCamera;

constexpr float kHalfPi = 1.5707964f;

// Stops at the first element that is infinite or NaN, so one bad division anywhere in the matrix
// is enough to fail.
bool Finite(const Matrix44& m)
{
    for (float v : m.e)
        if (!std::isfinite(v))
            return false;
    return true;
}

// A perspective camera of its own on a 4:3 viewport, at rest.
eCamera Perspective(float distance)
{
    eCamera camera;
    // Updates are held while the values go in, so no matrix is built from a half-set camera. The
    // Update after the release builds them from the complete set. Setting FOV is also what makes
    // this a perspective camera: the tests that leave it out get a parallel one.
    camera.DisableUpdate(true);
    camera.FOV(1.134464f);
    camera.ViewPortSize(Vec2(800, 600));
    camera.Distance(distance);
    camera.DisableUpdate(false);
    camera.Update(nullptr);
    return camera;
}

class eChanges : public eEventable {
public:
    // Registers for a single event id on construction. HandleEvent does not look at the event it
    // gets, so the count is right only while 11021 is the one id registered here.
    eChanges() { SetHandler(11021); }
    void HandleEvent(eEvent&) override { ++count; }
    int count = 0;
};

// Each setter rebuilds once; the angles also count the unpitch frame. The
// overrides and flags wait for the next rebuild.
TEST(eCameraView, SettersRebuildAndCount)
{
    // The lambdas capture nothing, so they convert to plain function pointers. The two numbers are
    // how far SyncFrame and UnpitchSyncFrame must move for that one call.
    struct eCase {
        const char* what;
        void (*set)(eCamera&);
        int rebuilds, turns;
    } const cases[] = {
        {"FOV", [](eCamera& c) { c.FOV(1.f); }, 1, 0},
        {"Distance", [](eCamera& c) { c.Distance(70); }, 1, 0},
        {"MaxHeight", [](eCamera& c) { c.MaxHeight(40); }, 1, 0},
        {"MinHeight", [](eCamera& c) { c.MinHeight(-5); }, 1, 0},
        {"ViewAngle", [](eCamera& c) { c.ViewAngle(0.9f); }, 1, 1},
        {"YawAngle", [](eCamera& c) { c.YawAngle(0.2f); }, 1, 1},
        {"ViewPortSize", [](eCamera& c) { c.ViewPortSize(ePoint2Generic<int>{1024, 768}); }, 1, 0},
        {"same ViewPortSize", [](eCamera& c) { c.ViewPortSize(ePoint2Generic<int>{800, 600}); }, 0, 0},
        {"FarZOverride", [](eCamera& c) { c.FarZOverride(900); }, 0, 0},
        {"NearZOverride", [](eCamera& c) { c.NearZOverride(3); }, 0, 0},
        {"ConstantZRange", [](eCamera& c) { c.ConstantZRange(true); }, 0, 0},
        {"WideScreenCorrect", [](eCamera& c) { c.WideScreenCorrect(true); }, 0, 0},
    };
    for (const eCase& c : cases) {
        // A new camera for each case keeps one setter's effect out of the next. The "same
        // ViewPortSize" case also relies on the 800 by 600 that Perspective sets.
        eCamera camera = Perspective(100);
        const uint16_t frame = camera.SyncFrame(), unpitch = camera.UnpitchSyncFrame();
        c.set(camera);
        // The sum is computed as int, so it is cut back to 16 bits before comparing. A frame of
        // 65535 plus 1 has to match 0, not 65536.
        EXPECT_EQ(camera.SyncFrame(), uint16_t(frame + c.rebuilds)) << c.what;
        EXPECT_EQ(camera.UnpitchSyncFrame(), uint16_t(unpitch + c.turns)) << c.what;
    }
    eCamera camera = Perspective(100);
    camera.ViewPortSize(ePoint2Generic<int>{1024, 768});
    EXPECT_EQ(camera.ViewPortSize().x, 1024);
    EXPECT_EQ(camera.ViewPortSize().y, 768);
    // The counters wrap at 16 bits.
    for (int i = 0; i < 65536; ++i)
        camera.YawAngle(0.001f * static_cast<float>(i % 7));
    // 65536 turns bring a 16-bit counter back to where it started, so 0 here also means that
    // Perspective left it at 0. The angles run through i % 7, so no two calls in a row pass the
    // same one.
    EXPECT_EQ(camera.UnpitchSyncFrame(), uint16_t(0));
}

// The frustum a rebuild makes is the one built from the clip cube's
// corners, for cameras tilted, turned, wide, overridden and placed by eye.
TEST(eCameraView, FrustumMatchesTheOneFromTheClipCube)
{
    // The "overridden" case calls Update itself because the near and far overrides do not rebuild.
    // Without it the frustum would still be the one made before they were set.
    struct eCase {
        const char* what;
        void (*set)(eCamera&);
    } const cases[] = {
        {"at rest", [](eCamera&) {}},
        {"tilted and turned", [](eCamera& c) { c.YawAngle(2.5f), c.ViewAngle(0.2f); }},
        {"straight down", [](eCamera& c) { c.ViewAngle(kHalfPi); }},
        {"wide", [](eCamera& c) { c.WideScreenCorrect(true), c.ViewPortSize(Vec2(1600, 900)); }},
        {"overridden", [](eCamera& c) { c.NearZOverride(2), c.FarZOverride(3000), c.Update(nullptr); }},
        {"by eye", [](eCamera& c) { c.SetView(Vec3(10, -40, 25), Vec3(30, 50, 0), 0.3f, true); }},
    };
    for (const eCase& c : cases) {
        eCamera camera = Perspective(150);
        camera.Position(Vec3(100, 200, 4));
        c.set(camera);
        const xGeometry::eFrustum& f = camera.Frustum();
        // The reference frustum is derived from the camera's finished matrices, so it checks the
        // camera's own construction by an independent route.
        const xGeometry::eFrustum corners(&camera.XFormMatrix(), &camera.UnxformMatrix());
        for (int i = 0; i < xGeometry::eFrustum::ePlaneCount; ++i) {
            EXPECT_TRUE(f.planes[i].normal.IsEqual(corners.planes[i].normal, 1e-4f)) << c.what << " plane " << i;
            // The corners lose a little on the far plane, 5000 away.
            EXPECT_NEAR(f.planes[i].offset, corners.planes[i].offset, 1e-2f + 2e-4f * std::fabs(corners.planes[i].offset))
                << c.what << " plane " << i;
        }
        EXPECT_TRUE(f.eye.IsEqual(corners.eye, 1e-2f)) << c.what;
        EXPECT_TRUE(f.direction.IsEqual(corners.direction, 1e-4f)) << c.what;
        EXPECT_TRUE(f.right.IsEqual(corners.right, 1e-4f)) << c.what;
        EXPECT_TRUE(f.up.IsEqual(corners.up, 1e-4f)) << c.what;
        // These tolerances are a thousandth of the expected value and so need it to be positive; a
        // negative one would fail the check. mTwoRF goes through fabs because its sign is not
        // relied on.
        EXPECT_NEAR(f.rb, corners.rb, 1e-3f * corners.rb) << c.what;
        EXPECT_NEAR(f.ub, corners.ub, 1e-3f * corners.ub) << c.what;
        EXPECT_NEAR(f.dmin, corners.dmin, 1e-3f * corners.dmin) << c.what;
        EXPECT_NEAR(f.dmax, corners.dmax, 1e-3f * corners.dmax) << c.what;
        EXPECT_NEAR(f.mTwoRF, corners.mTwoRF, 1e-3f * std::fabs(corners.mTwoRF)) << c.what;
        // Compared by address, not by content. The frustum must point into this very camera, which
        // matters because Perspective hands its camera back by value.
        EXPECT_EQ(f.clipToWorld, &camera.UnxformMatrix());
    }
}

TEST(eCameraView, SetViewPlacesByEyeAndTarget)
{
    eCamera camera = Perspective(100);
    const uint16_t frame = camera.SyncFrame(), unpitch = camera.UnpitchSyncFrame();
    camera.SetView(Vec3(0, -30, 40), Vec3(0, 0, 0), 0, false);
    EXPECT_EQ(camera.SyncFrame(), uint16_t(frame + 1));
    EXPECT_EQ(camera.UnpitchSyncFrame(), uint16_t(unpitch + 1));
    // The eye is 30 back and 40 up from the target, so the distance is sqrt(900 + 1600) = 50 and
    // the pitch is asin(40 / 50). The yaw works out as -pi/2 - pi/2, which is -pi.
    EXPECT_FLOAT_EQ(camera.Distance(), 50);
    EXPECT_NEAR(camera.ViewAngle(), std::asin(0.8f), 1e-5f);
    EXPECT_NEAR(camera.YawAngle(), -kHalfPi - std::atan2(30.f, 0.f), 1e-5f);
    EXPECT_FLOAT_EQ(camera.NearZ(), 0.1f);
    EXPECT_FLOAT_EQ(camera.FarZ(), 250);
    EXPECT_TRUE(camera.Origin().IsEqual(Vec3(0, -30, 40), 1e-4f));
    // Rebuilt from its angles, the camera finds the same eye.
    camera.Update(nullptr);
    EXPECT_TRUE(camera.Origin().IsEqual(Vec3(0, -30, 40), 1e-3f));
    camera.SetView(Vec3(0, -30, 40), Vec3(0, 0, 0), 0, true);
    // The last argument of SetView decides the near plane: with false it stayed at 0.1 above, with
    // true the same view gets a larger one.
    EXPECT_GT(camera.NearZ(), 0.1f);
}

// The perspective camera tells the world when it is rebuilt; others do not.
TEST(eCameraView, OnlyThePerspectiveCameraSendsItsChange)
{
    xTest::eLookDown look(Vec3(0, 0, 0));
    // Created after the look-down camera is in place, so whatever that setup sends is not counted.
    eChanges changes;
    eCamera other = Perspective(80);
    other.Distance(90);
    other.SetView(Vec3(0, 0, 50), Vec3(0, 1, 0), 0, true);
    EXPECT_EQ(changes.count, 0);
    xRender::cameraPerspective->Distance(90);
    xRender::cameraPerspective->SetView(Vec3(0, 0, 50), Vec3(0, 1, 0), 0, true);
    // One event from Distance and one from SetView. The same two calls on the other camera left
    // the count at 0.
    EXPECT_EQ(changes.count, 2);
}

// Cases the fitted range leaves without depth between the planes: the
// matrices stay finite and the far plane lies beyond the near one.
TEST(eCameraView, DegenerateRangesKeepMatricesFinite)
{
    struct eCase {
        const char* what;
        float nearOverride, farOverride, distance, viewAngle, minHeight;
    } const cases[] = {
        {"overrides meet", 50, 50, 100, 0.6108652f, 0},
        {"far below near", 50, 20, 100, 0.6108652f, 0},
        // The eye level with the lowest terrain, looking along the
        // horizon: the fitted far plane is 0/0.
        {"far of 0/0", 0, 0, 100, 0, 0},
    };
    for (const eCase& c : cases) {
        eCamera camera = Perspective(c.distance);
        camera.DisableUpdate(true);
        // FOV is put to 0 while updates are held, so that the FOV call after the release brings a
        // new value and triggers the rebuild with every other setting already in place.
        camera.FOV(0);
        camera.ViewAngle(c.viewAngle);
        camera.NearZOverride(c.nearOverride);
        camera.FarZOverride(c.farOverride);
        camera.MinHeight(c.minHeight);
        camera.DisableUpdate(false);
        camera.FOV(1.134464f);
        // A NaN fails this comparison too, so it also catches a far plane that came out as 0/0.
        EXPECT_GT(camera.FarZ(), camera.NearZ()) << c.what;
        EXPECT_TRUE(Finite(camera.ProjMatrix())) << c.what;
        EXPECT_TRUE(Finite(camera.UnxformMatrix())) << c.what;
    }
    eCamera parallel;
    parallel.ViewPortSize(Vec2(800, 600));
    parallel.Distance(0);
    EXPECT_TRUE(Finite(parallel.ProjMatrix()));
    EXPECT_TRUE(Finite(parallel.UnxformMatrix()));
}

TEST(eCameraView, ParallelCameraBuildsNoFrustum)
{
    // Never given a viewport or a rebuild, so its frustum shows the constructed state. The other
    // camera is rebuilt by ViewPortSize and must still have the same planes.
    const eCamera fresh;
    eCamera camera;
    camera.ViewPortSize(Vec2(800, 600));
    EXPECT_FALSE(camera.Parameters().HorizonInView);
    for (int i = 0; i < xGeometry::eFrustum::ePlaneCount; ++i) {
        EXPECT_TRUE(camera.Frustum().planes[i].normal.IsEqual(fresh.Frustum().planes[i].normal, 0)) << i;
        EXPECT_EQ(camera.Frustum().planes[i].offset, fresh.Frustum().planes[i].offset) << i;
    }
    // Screen-space depth, for sorting on the screen camera.
    EXPECT_FLOAT_EQ(camera.GetDepth(Vec3(0, 0, 40)), camera.Xform(Vec3(0, 0, 40)).z);
}

TEST(eCameraView, DepthBiasShiftsProjectionOrGoesToDevice)
{
    eCamera camera = Perspective(100);
    const Vec3 point(0, 10, 5);
    const float plain = camera.Xform(point).z;
    camera.SetDepthBias(65535);
    // A bias of 65535 moves the depth by one whole unit, so the bias counts in steps of 1/65535.
    EXPECT_NEAR(camera.Xform(point).z, plain - 1, 1e-4f);
    xRender::eHeadlessDevice headless;
    {
        xTest::eSetting<bool> onDevice("r_useDepthBias", true);
        camera.SetDepthBias(1);
        // With the setting on, the bias becomes a device render state and the camera keeps none.
        // The depth returns to plain, so the 65535 set earlier is gone from the projection as
        // well.
        EXPECT_FLOAT_EQ(camera.DepthBias(), 0);
        EXPECT_NEAR(camera.Xform(point).z, plain, 1e-6f);
        ASSERT_FALSE(headless.Device().Record().renderStates.empty());
        EXPECT_EQ(headless.Device().Record().renderStates.back().state, D3DRS_DEPTHBIAS);
    }
}

TEST(eCameraView, XformOfBoxesAndBetweenCameras)
{
    xTest::eLookDown look(Vec3(0, 0, 0));
    const eCamera& camera = *xRender::cameraPerspective;
    const xGeometry::eBox3 box{Vec3(-10, -20, 0), Vec3(30, 40, 10)};
    const xGeometry::eBox3 screen = camera.Xform(box);
    // Each corner is carried over on its own and the result is not sorted by axis. Seen from
    // above, box.min at height 0 is further away than box.max at height 10.
    EXPECT_TRUE(screen.min.IsEqual(camera.Xform(box.min), 1e-6f));
    EXPECT_TRUE(screen.max.IsEqual(camera.Xform(box.max), 1e-6f));
    const xGeometry::eBox3 back = camera.UnXform(screen);
    EXPECT_TRUE(back.min.IsEqual(box.min, 1e-3f));
    EXPECT_TRUE(back.max.IsEqual(box.max, 1e-3f));
    const xGeometry::eBox3 ground = camera.UnXform(screen, 0);
    EXPECT_NEAR(ground.min.z, 0, 1e-3f);
    EXPECT_NEAR(ground.max.z, 0, 1e-3f);
    // Seen by the scene camera, placed by another that sits 50 further east.
    eCamera moved = camera;
    moved.Position(Vec3(50, 0, 0));
    // The point goes to the screen through the first camera and back to the world through the
    // second. Moving the second by 50 along x therefore turns 5 into 55 and leaves y and z alone.
    const Vec3 there = eCamera::Xform(Vec3(5, 6, 7), camera, moved);
    EXPECT_TRUE(there.IsEqual(Vec3(55, 6, 7), 1e-3f));
}

TEST(eCameraView, TraceMatrixFacesTheCamera)
{
    xTest::eLookDown look(Vec3(0, 0, 0));  // view direction (0, 0, -1)
    Matrix34 m;
    xRender::CalcTraceMatrix(Vec3(1, 2, 3), Vec3(11, 2, 3), 2, &m);
    EXPECT_TRUE(m.AxisX().IsEqual(Vec3(100, 0, 0), 1e-3f));  // 10 / (2 x 0.05)
    EXPECT_TRUE(m.AxisY().IsEqual(Vec3(0, 1, 0), 1e-5f));
    EXPECT_TRUE(m.AxisZ().IsEqual(Vec3(0, 0, 1), 1e-5f));
    EXPECT_TRUE(m.Position().IsEqual(Vec3(1, 2, 3), 1e-6f));
    // This overload takes a direction instead of two ends. The trace is 0.1 long, and 0.1 / (2 x
    // 0.05) gives an x axis of length 1.
    xRender::CalcTraceMatrix(Vec3(1, 0, 0), 2, &m);  // to (0.1, 0, 0)
    EXPECT_TRUE(m.AxisX().IsEqual(Vec3(1, 0, 0), 1e-5f));
    xRender::CalcTraceMatrix(Vec3(1, 2, 3), Vec3(1, 2, 3), 2, &m);  // no length
    EXPECT_TRUE(m.AxisX().IsEqual(Vec3(0, 0, 0), 1e-6f));
}

TEST(eCameraView, StateStoresOnlyWhenLoaded)
{
    xTest::eLookDown look(Vec3(10, 20, 3));
    eCamera& camera = *xRender::cameraPerspective;
    xRender::eCameraState state;
    const uint16_t frame = camera.SyncFrame();
    state.StoreToCamera(false);  // never loaded
    EXPECT_EQ(camera.SyncFrame(), frame);
    EXPECT_TRUE(camera.Position().IsEqual(Vec3(10, 20, 3), 0));
    state.LoadFromCamera();
    camera.Distance(300);
    camera.YawAngle(1);
    // Read after YawAngle(1), so that turn is not part of the difference checked below.
    const uint16_t unpitch = camera.UnpitchSyncFrame();
    state.StoreToCamera(true);
    EXPECT_FALSE(state.IsSet());
    EXPECT_FLOAT_EQ(camera.Distance(), 100);
    EXPECT_FLOAT_EQ(camera.YawAngle(), 0);
    // Storing with true counts both angles as turned and puts the values back, yet leaves the
    // matrices alone. The origin below therefore still shows the distance of 300.
    EXPECT_EQ(camera.UnpitchSyncFrame(), uint16_t(unpitch + 2));
    EXPECT_FALSE(camera.DisableUpdate());
    EXPECT_NEAR(camera.Origin().z, 3 + 300 * 1, 1e-2f);  // not rebuilt yet
    // A store empties the state, so it has to be loaded again before the next one. Storing with
    // false does rebuild, and the eye lands at 3 + 100 = 103.
    state.LoadFromCamera();
    state.StoreToCamera(false);
    EXPECT_TRUE(camera.Origin().IsEqual(Vec3(10, 20, 103), 1e-3f));
}

}  // namespace
