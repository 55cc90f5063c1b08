/*
 * Checks the camera key frame in three roles: as one end of an eased curve, as a snapshot of the
 * perspective camera and as an object served by field name. The easing tests work on plain frames
 * and touch no camera. The fixture tests set the global perspective camera directly or through
 * PutOnCamera, take it back with FromCamera, and compare angles, distance and field of view. The
 * last tests go through the Rix service, where a field of view is in degrees, defaults are left
 * out of the stored text and numbers that are not finite are refused.
 */
#include "scene/helper/helper_camera_key_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/context/camera.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using xHelper::xCamera::eKeyFrame;

constexpr float kPi = 3.14159265f;

// The perspective camera as it was, given back at the end of the test.
class CameraKeyFrameTest : public testing::Test {
protected:
    // The camera is copied by value before a test touches it. Tests write through the global
    // pointer, so without the copy their angles and field of view would carry over into later
    // tests.
    CameraKeyFrameTest() : saved_(*xRender::cameraPerspective) {}
    ~CameraKeyFrameTest() override { *xRender::cameraPerspective = saved_; }

    xRender::eCamera& Camera() { return *xRender::cameraPerspective; }

private:
    xRender::eCamera saved_;
};

// The expected values fit a speed that rises over the share a, stays constant, and falls over the
// share b, with a peak of 2 / (2 - a - b). For a = b = 0.5 the peak is 2, so t = 0.25 gives 0.25 *
// 0.25 / 0.5 = 0.125, and t = 0.75 mirrors it to 1 - 0.125 = 0.875.
TEST(CameraKeyFrameEaseTest, EaseFollowsItsProfile)
{
    const eKeyFrame k;
    const struct {
        float t, a, b, eased;
    } cases[] = {
        {0.3f, 0, 0, 0.3f},        // no shares: linear
        {-0.5f, 0, 0, -0.5f},      // before the start, unchanged
        {0.25f, 0.5f, 0.5f, 0.125f},
        {0.5f, 0.5f, 0.5f, 0.5f},
        {0.75f, 0.5f, 0.5f, 0.875f},
        {1.0f, 0.5f, 0.5f, 1.0f},
        {0.0f, 0.5f, 0.5f, 0.0f},
        {0.9f, 0.5f, 0, 1.3f / 1.5f},   // b = 0: constant speed up to 1
        {1.0f, 0.5f, 0, 1.0f},
        {1.0f, 0, 0.5f, 1.0f},
        {0.5f, 0, 0.5f, 2.0f / 3},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(k.Ease(c.t, c.a, c.b), c.eased, 1e-6f) << c.t << " " << c.a << " " << c.b;
    // Shares summing above 1 are scaled down to sum to 1.
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f, 0.95f})
        EXPECT_FLOAT_EQ(k.Ease(t, 2, 2), k.Ease(t, 0.5f, 0.5f)) << t;
}

// With a share of 0 there is no rising part whose length could be divided by, so the time runs on
// backwards at the constant speed 2 / (2 - 0.5): -0.5 becomes about -0.667 and -3 becomes -4.
TEST(CameraKeyFrameEaseTest, ATimeBeforeTheStartWithoutAccelerationStaysFinite)
{
    // A first key frame later than 0 s: negative parameters, ease_from 0 and
    // the next key frame's ease_to set.
    const eKeyFrame k;
    for (float t : {-0.001f, -0.5f, -3.0f}) {
        const float eased = k.Ease(t, 0, 0.5f);
        EXPECT_TRUE(std::isfinite(eased)) << t;
        EXPECT_NEAR(eased, 2 * t / 1.5f, 1e-6f) << t;
    }
}

// Tangents equal to the difference of the end values turn the cubic into a straight line, so
// points on it can be written down: at t = 0.25, x is 2.5, look_at.x is 1.5 and fov is 1.25.
TEST(CameraKeyFrameEaseTest, CalculateJoinsTheKeyFramesAlongTheirTangents)
{
    eKeyFrame k0, k1, out;
    k0.position = Vec3(0, 0, 0);
    k0.look_at = Vec3(1, 1, 1);
    k0.fov = 1.0f;
    k1.position = Vec3(10, 0, 0);
    k1.look_at = Vec3(3, 1, 1);
    k1.fov = 2.0f;
    k0.position_tangent = k1.position_tangent = Vec3(10, 0, 0);
    k0.look_at_tangent = k1.look_at_tangent = Vec3(2, 0, 0);
    k0.fov_tangent = k1.fov_tangent = 1.0f;
    const struct {
        float t;
        float x;
    } cases[] = {{0, 0}, {0.5f, 5}, {1, 10}, {0.25f, 2.5f}};
    for (const auto& c : cases) {
        out.Calculate(k0, k1, c.t);
        EXPECT_NEAR(out.position.x, c.x, 1e-5f) << c.t;
        EXPECT_NEAR(out.look_at.x, 1 + c.x / 5, 1e-5f) << c.t;
        EXPECT_NEAR(out.fov, 1 + c.x / 10, 1e-5f) << c.t;
    }
    // With the tangents zero the curve eases in and out: a third of the
    // way at a quarter would be linear.
    k0.position_tangent = k1.position_tangent = Vec3(0, 0, 0);
    // The weight of the far end is 3t^2 - 2t^3, which is 0.15625 at a quarter, so x is 1.5625
    // where the straight line had 2.5.
    out.Calculate(k0, k1, 0.25f);
    EXPECT_NEAR(out.position.x, 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
}

// The view direction has no horizontal part here, so it gives the yaw nothing to follow; the yaw
// must still settle on one fixed value, -pi / 2.
TEST_F(CameraKeyFrameTest, AFrameLookingStraightDownPitchesAHalfTurn)
{
    eKeyFrame frame;
    frame.position = Vec3(5, 5, 30);
    frame.look_at = Vec3(5, 5, 0);
    frame.fov = 0.8f;
    xHelper::xCamera::PutOnCamera(frame);
    EXPECT_NEAR(Camera().ViewAngle(), kPi / 2, 1e-5f);
    EXPECT_NEAR(Camera().YawAngle(), -kPi / 2, 1e-5f);
    EXPECT_NEAR(Camera().Distance(), 30, 1e-4f);
    EXPECT_FLOAT_EQ(Camera().FOV(), 0.8f);
    // The camera's Position is the point looked at; the eye is its Origin, 30 units above.
    EXPECT_EQ(Camera().Position(), Vec3(5, 5, 0));
    // PutOnCamera has to leave updates enabled and the eye recomputed, because the test calls no
    // Update before it reads Origin.
    EXPECT_FALSE(Camera().DisableUpdate());
    EXPECT_NEAR(Camera().Origin().z, 30, 1e-3f);

    // Eye on the look-at point: no distance, looking up the z axis.
    frame.position = frame.look_at;
    xHelper::xCamera::PutOnCamera(frame);
    EXPECT_EQ(Camera().Distance(), 0);
    EXPECT_NEAR(Camera().ViewAngle(), -kPi / 2, 1e-5f);
}

TEST_F(CameraKeyFrameTest, ACameraTakenAndPutBackKeepsItsAngles)
{
    const struct {
        float pitch, yaw, distance;
    } cases[] = {{0.6f, 0.0f, 100}, {1.2f, 2.0f, 40}, {0.1f, -1.0f, 7}, {-0.4f, 3.0f, 12}};
    for (const auto& c : cases) {
        // Updates are held off while the fields are set one by one, and a single Update then
        // derives the eye from all of them, so that FromCamera meets a consistent camera.
        Camera().DisableUpdate(true);
        Camera().Position(Vec3(20, 30, 4));
        Camera().ViewAngle(c.pitch);
        Camera().YawAngle(c.yaw);
        Camera().Distance(c.distance);
        Camera().FOV(0.9f);
        Camera().DisableUpdate(false);
        Camera().Update(nullptr);
        eKeyFrame frame;
        frame.FromCamera();
        EXPECT_EQ(frame.look_at, Vec3(20, 30, 4));
        EXPECT_NEAR((frame.position - frame.look_at).Norm(), c.distance, 1e-3f);
        EXPECT_FLOAT_EQ(frame.fov, 0.9f);
        xHelper::xCamera::PutOnCamera(frame);
        EXPECT_NEAR(Camera().ViewAngle(), c.pitch, 1e-4f) << c.pitch;
        // The yaw may come back a full turn away, so the difference is taken modulo 2 pi: 3.0 and
        // 3.0 - 2 pi count as equal.
        EXPECT_NEAR(std::remainder(Camera().YawAngle() - c.yaw, 2 * kPi), 0, 1e-4f) << c.yaw;
        EXPECT_NEAR(Camera().Distance(), c.distance, 1e-3f);
    }
}

// Asks the service for the field as a float. The result starts at -1, so a value that was not
// unpacked does not pass for a field left at 0.
float Read(eKeyFrame& frame, const char* name)
{
    xRix::eValue value;
    EXPECT_TRUE(xRix::xService::Get(&frame, name, &value, &typeid(float))) << name;
    float out = -1;
    xRix::Unpack(&out, value);
    return out;
}

// Hands back the service's own answer; callers that expect a refusal look at the field and the
// console instead.
bool Write(eKeyFrame& frame, const char* name, float number)
{
    xRix::eValue value;
    xRix::Pack(number, &value);
    return xRix::xService::Set(&frame, name, value, &typeid(float));
}

TEST(CameraKeyFrameRixTest, TheFieldOfViewIsServedInDegreesToATenth)
{
    eKeyFrame frame;
    EXPECT_FLOAT_EQ(Read(frame, "fov"), 57.3f);
    frame.fov = 0.5f;
    EXPECT_FLOAT_EQ(Read(frame, "fov"), 28.6f);
    ASSERT_TRUE(Write(frame, "fov", 90));
    EXPECT_FLOAT_EQ(frame.fov, 90 * 0.017453292f);
    EXPECT_FLOAT_EQ(Read(frame, "fov"), 90);

    string text;
    frame.time = 2.5f;
    frame.RIX_Export(&text, xRix::eValueInfo::ZERO);
    EXPECT_EQ(text, "( 2.5s )");
}

// The easing shares and the tension are left out while they hold their defaults, whereas look_at
// and fov are written although this frame never set them.
TEST(CameraKeyFrameRixTest, DefaultsAreNotStoredAndStoredFramesReadBack)
{
    eKeyFrame frame;
    frame.time = 3;
    frame.position = Vec3(1, 2, 3);
    const string plain = xTest::Written([&](auto& w) { xRix::xService::Store(&frame, w); });
    for (const char* name : {"ease_from", "ease_to", "tension"})
        EXPECT_EQ(plain.find(name), string::npos) << plain;
    for (const char* name : {"time", "position", "look_at", "fov"})
        EXPECT_NE(plain.find(name), string::npos) << plain;
    frame.ease_from = 0.25f;
    frame.ease_to = 0.5f;
    frame.tension = 2;
    frame.fov = 1.2f;
    eKeyFrame copy;
    xRix::xService::CopyFrom(&copy, &frame);
    EXPECT_FLOAT_EQ(copy.ease_from, 0.25f);
    EXPECT_FLOAT_EQ(copy.ease_to, 0.5f);
    EXPECT_FLOAT_EQ(copy.tension, 2);
    // Rounding to a tenth of a degree moves an angle by up to 0.05 degrees, about 0.0009 radians,
    // which the tolerance allows: 1.2 is 68.755 degrees, and 68.8 degrees is 1.2008.
    EXPECT_NEAR(copy.fov, 1.2f, 0.001f);
    EXPECT_TRUE(xRix::xService::Compare(&copy, &frame));
}

// Each bad number goes to a fresh frame, and all five fields are compared with their defaults, so
// a value that landed in a neighbouring field would show too.
TEST(CameraKeyFrameRixTest, NumbersThatAreNotFiniteAreReportedAndLeaveTheField)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const char* name : {"time", "fov", "ease_from", "ease_to", "tension"}) {
        for (float bad : {inf, -inf, nan}) {
            eKeyFrame frame;
            xTest::eConsoleCapture capture;
            Write(frame, name, bad);
            EXPECT_EQ(frame.time, 0) << name;
            EXPECT_EQ(frame.fov, 1.0f) << name;
            EXPECT_EQ(frame.ease_from, 0) << name;
            EXPECT_EQ(frame.ease_to, 0) << name;
            EXPECT_EQ(frame.tension, 1.0f) << name;
            EXPECT_NE(capture.Text().find(string("Camera key frame: \"") + name + "\" is not a finite number"),
                      string::npos)
                << capture.Text();
        }
    }
    eKeyFrame frame;
    xRix::eValue value;
    // One component that is not a number is enough to refuse the whole vector; the finite 1 and 2
    // are not taken over either.
    xRix::Pack(Vec3(1, nan, 2), &value);
    xTest::eConsoleCapture capture;
    xRix::xService::Set(&frame, "look_at", value, &typeid(Vec3));
    EXPECT_EQ(frame.look_at, Vec3(0, 0, 0));
    EXPECT_NE(capture.Text().find("\"look_at\" is not a finite number"), string::npos) << capture.Text();
}

}  // namespace
