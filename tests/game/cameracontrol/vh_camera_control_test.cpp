// The game's standard camera control: the view-angle band, the default
// view, the shuffle, keeping the view, and the scrolling by mouse and keys.
#include <cmath>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/event_value.h"
#include "base/set.h"
#include "game/cameracontrol/cameracontrol_current.h"
#include "camera_world.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "scene/scene/scene_events.h"
#include "support/console_capture.h"
#include "support/setting_guard.h"
#include "ui/desktop_events.h"

namespace {

using Game::VhCameraControl;

// Radians in one degree: the camera takes radians, while the settings and the expected values here
// are in degrees.
constexpr float kDegree = 0.017453292f;

// Advances the control's time by sending the tick as an event rather than by a call, so a control
// must already exist to receive it.
void Tick(float seconds)
{
    eEventValue<float> step(&seconds);
    eEvent(VhCameraControl::EVENT_QUANT_TICK, &step).Send();
}

using VhCameraTest = CameraWorld;

TEST_F(VhCameraTest, ANewControlStartsAtEightyPercentOfTheRangeInTheMiddleOfItsBand)
{
    // The capture comes before the control because the constructor itself prints the two lines
    // compared at the end.
    xTest::eConsoleCapture capture;
    VhCameraControl control;
    // The default distance range is 2.5 to 50, so 80 percent of the way is 40.5. The angle follows
    // the same fraction: 5 + 64 = 69 degrees.
    EXPECT_FLOAT_EQ(Camera().Distance(), 2.5f + 47.5f * 0.8f);
    // The nudge that makes the engine recompute the camera: 0.001 steeper.
    EXPECT_NEAR(Camera().ViewAngle(), (5.0f + 80.0f * 0.8f) * kDegree + 0.001f, 1e-5f);
    EXPECT_FLOAT_EQ(control.BandPosition(), 0.5f);
    // The target's address in the pointer form of the game's texts.
    EXPECT_EQ(capture.Lines(), (strings{"VhCameraControl: SetDefaultCameraPosition, target=0x0000000000000000\n",
                                        "VhCameraControl has been created\n"}));
}

// With the default settings both edges of the band are the same line, so the angle passed in does
// not matter and the place in the band is 0. At distance 26.25, for example, s is 0.5 and the
// angle is 45 degrees.
TEST_F(VhCameraTest, TheDefaultBoundsForceTheViewAngleToFivePlusEightyDegreesTimesTheRelativeDistance)
{
    VhCameraControl control;
    xTest::eConsoleCapture capture;
    for (const float s : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        const float distance = 2.5f + 47.5f * s;
        EXPECT_NEAR(control.LimitViewAngle(0.3f, distance), (5.0f + 80.0f * s) * kDegree, 1e-5f) << s;
        EXPECT_EQ(control.BandPosition(), 0.0f);
    }
    // Both ends of the range, s = 0 and s = 1, count as valid: neither may raise the warning about
    // a bad coefficient.
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(VhCameraTest, AnEmptyDistanceRangeOrANaNDistanceTakesEightyPercentWithTheWarning)
{
    VhCameraControl control;
    struct Case {
        float distanceMax;
        float distance;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A maximum of 2.5 equals the minimum, so s would be divided by zero. A NaN distance gives a
    // NaN s, and a distance of 60 gives 57.5 / 47.5, about 1.21, which is past the end.
    for (const Case c : {Case{2.5f, 10.0f}, Case{2.5f, 2.5f}, Case{50.0f, nan}, Case{50.0f, 60.0f}}) {
        // The guard lasts for one pass of the loop, so each case starts from the normal maximum
        // again.
        const xTest::eSetting<float> far("cam_distanceMax", c.distanceMax);
        xTest::eConsoleCapture capture;
        const float angle = control.LimitViewAngle(0.3f, c.distance);
        EXPECT_NEAR(angle, 69.0f * kDegree, 1e-5f) << c.distanceMax << " " << c.distance;
        // The fallback moves the camera as well as answering with an angle: to 40.5 for the
        // maximum of 50, and to 2.5 when the range is empty.
        EXPECT_FLOAT_EQ(Camera().Distance(), 2.5f + (c.distanceMax - 2.5f) * 0.8f);
        EXPECT_EQ(capture.Text().rfind("vh camera: lerp coeff s is bad", 0), 0u) << capture.Text();
    }
}

TEST_F(VhCameraTest, WithinAWideBandZoomKeepsThePlaceAndTurningClampsIntoTheBand)
{
    // The band now has a width: one edge stays at 5 + 80s and the other becomes 45 + 40s, and they
    // meet at 85 degrees when s is 1. At s = 0.8 it runs from 69 to 77, with 73 in the middle. The
    // setting must precede the control, whose constructor already uses it.
    const xTest::eSetting<float> minB("cam_viewAngleMinB", 45.0f);
    VhCameraControl control;
    // The default view: 25 + 60 * 0.8 degrees, in the middle of the band.
    const float start = 73.0f * kDegree;
    EXPECT_NEAR(Camera().ViewAngle(), start + 0.001f, 1e-5f);
    // At s = 0.5 the band runs from 45 to 65 degrees: zooming there keeps
    // the middle.
    const float middle = 2.5f + 47.5f * 0.5f;
    // Only the distance differs from the default view, so this counts as a zoom: the control keeps
    // its relative place in the band and not the angle.
    EXPECT_NEAR(control.LimitViewAngle(start, middle), 55.0f * kDegree, 1e-5f);
    struct Case {
        float degrees, limited, band;
    };
    // The distance stays put here, so each call is a turn: the angle is clamped to 45..65 and the
    // place is worked out anew. The order matters, since the last case leaves (50 - 45) / 20 =
    // 0.25, the place that the next zoom keeps: 65 + 0.25 * 10 = 67.5.
    for (const Case c : {Case{80, 65, 1}, Case{40, 45, 0}, Case{50, 50, 0.25f}}) {
        EXPECT_NEAR(control.LimitViewAngle(c.degrees * kDegree, middle), c.limited * kDegree, 1e-5f) << c.degrees;
        EXPECT_NEAR(control.BandPosition(), c.band, 1e-5f) << c.degrees;
    }
    // At s = 0.75 the band runs from 65 to 75 degrees: a quarter in.
    EXPECT_NEAR(control.LimitViewAngle(50.0f * kDegree, 2.5f + 47.5f * 0.75f), 67.5f * kDegree, 1e-5f);
    // Distance and angle changed together: the angle stays as given.
    EXPECT_NEAR(control.LimitViewAngle(10.0f * kDegree, middle), 10.0f * kDegree, 1e-5f);
}

TEST_F(VhCameraTest, AShuffleOverTwoHundredUnitsLastsOneSecondAndEndsOnTheTarget)
{
    VhCameraControl control;
    const Vec3 from = Camera().Origin();
    // A 3-4-5 triangle: steps of 120 and 160 make a distance of exactly 200.
    Vec3 to = from + Vec3(120, 160, 0);
    eEventValue<Vec3> point(&to);
    eEvent(VhCameraControl::EVENT_SHUFFLE_TO, &point).Send();
    ASSERT_TRUE(control.CurrentShuffle().active);
    EXPECT_FLOAT_EQ(control.CurrentShuffle().duration, 1.0f);
    // Quarters add up without rounding in binary, so four ticks reach exactly 1.0. After three,
    // the glide has covered 0.75 of the way, 90 and 120.
    Tick(0.25f);
    Tick(0.25f);
    Tick(0.25f);
    EXPECT_NEAR(Camera().Position().x, from.x + 90, 1e-3f);
    EXPECT_NEAR(Camera().Position().y, from.y + 120, 1e-3f);
    Tick(0.25f);
    EXPECT_EQ(Camera().Position(), to);
    // The tick that arrives on the target leaves the glide active; it takes one more tick to end
    // it, and that one must not move the camera.
    EXPECT_TRUE(control.CurrentShuffle().active);
    Tick(0.25f);
    EXPECT_FALSE(control.CurrentShuffle().active);
    EXPECT_EQ(Camera().Position(), to);
    // A glide of no length never starts, nor one of a NaN or endless time.
    to = Camera().Origin();
    eEvent(VhCameraControl::EVENT_SHUFFLE_TO, &point).Send();
    EXPECT_FALSE(control.CurrentShuffle().active);
    // This target is 10 units away, so only the bad time can be the reason for refusing the glide.
    to = Camera().Origin() + Vec3(10, 0, 0);
    for (const float time : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        const xTest::eSetting<float> shuffleTime("cam_mapShuffleTime", time);
        eEvent(VhCameraControl::EVENT_SHUFFLE_TO, &point).Send();
        EXPECT_FALSE(control.CurrentShuffle().active) << time;
    }
}

TEST_F(VhCameraTest, KeepingTheViewBeforeAReinitialisationOnlyRaisesTheAngleHalfADegree)
{
    VhCameraControl control;
    // Both values differ from the default view's 40.5 and 69 degrees, so a reset to the default
    // could not pass for a kept view.
    Camera().Distance(20);
    Camera().ViewAngle(0.5f);
    eEvent(VhCameraControl::EVENT_KEEP_VIEW).Send();
    EXPECT_TRUE(control.KeepView());
    eEvent ready(xScene::EVENT_READY);
    control.HandleEvent(ready);
    EXPECT_FLOAT_EQ(Camera().Distance(), 20.0f);
    // The addition is half a degree in radians. The angle is otherwise left alone: the default
    // band at distance 20 would have forced about 34.5 degrees, while 0.5 radians is about 28.6.
    EXPECT_FLOAT_EQ(Camera().ViewAngle(), 0.5f + 0.008726646f);
    // The request is used up by one reinitialisation.
    EXPECT_FALSE(control.KeepView());
    // The next one gives the default view again.
    control.HandleEvent(ready);
    EXPECT_NEAR(Camera().ViewAngle(), 69.0f * kDegree + 0.001f, 1e-5f);
}

// The margin is counted from the outermost pixels. On the 200 x 100 screen these are 199 and 99,
// so five outside is 204 and 104 on the far sides and -5 on the near ones.
TEST_F(VhCameraTest, MouseScrollingRunsFivePixelsOutsideTheWindowAndStopsAtSix)
{
    VhCameraControl control;
    struct Case {
        int x, y;
        bool active;
    };
    const Case cases[] = {{-5, 50, true}, {-6, 50, false}, {204, 50, true}, {205, 50, false},
                          {100, -5, true}, {100, -6, false}, {100, 104, true}, {100, 105, false}};
    for (const Case& c : cases) {
        control.ResetMouseScroll();
        // Gives the control a motion to lose: it survives where scrolling is allowed, and must be
        // cleared to 0 where the pointer is too far out.
        control.Scroll(Vec2(3, 0));
        desktop.position = {c.x, c.y};
        // The push is the same for all cases, so the pointer's position alone decides the outcome.
        xUi::eMouseEdge push({-1, 0});
        eEvent motion(xUi::kEventMouseAtEdge, &push);
        control.HandleEvent(motion);
        EXPECT_EQ(control.MouseScrollActive(), c.active) << c.x << ", " << c.y;
        EXPECT_EQ(control.MapMotion().x, c.active ? 3 : 0) << c.x << ", " << c.y;
    }
    // The third button held: nothing changes.
    control.ResetMouseScroll();
    desktop.position = {10, 10};
    desktop.buttons = 0x400;
    xUi::eMouseEdge push({1, 0});
    eEvent motion(xUi::kEventMouseAtEdge, &push);
    control.HandleEvent(motion);
    EXPECT_FALSE(control.MouseScrollActive());
}

// Clipping off: the look-at point moves freely.
class VhKeyScrollTest : public CameraWorld {
protected:
    // The look-at point's move after two updates of one time unit with the
    // keys held, from a fresh control over the look-down camera.
    Vec3 Moved(std::initializer_list<uint8_t> keys)
    {
        // The control's constructor puts the camera in the default view, so the look-down view has
        // to be set after it and before the start is noted.
        VhCameraControl control;
        xTest::eLookDown::Look(Vec3(0, 0, 0));
        const Vec3 start = Camera().Position();
        keyboard->Hold(keys);
        // Two updates are needed because a step moves by the speed gained before it: the first
        // only builds up speed, the second moves.
        control.Update(true, 1);
        control.Update(true, 1);
        keyboard->Hold({});
        return Camera().Position() - start;
    }

    xTest::eSetting<bool> clip{"cam_clip", false};
    HeldKeyboard* keyboard = Keyboard();
};

TEST_F(VhKeyScrollTest, HoldingWShorterThanTheDelayMovesNothingThenTheSpeedGrows)
{
    VhCameraControl control;
    const Vec3 start = Camera().Position();
    keyboard->Hold({17});
    for (int i = 0; i < 3; ++i)
        control.Update(true, 0.4f);  // 1.2 of the delay's 1.0
    EXPECT_EQ(Camera().Position(), start);
    EXPECT_EQ(control.KeyScrollSpeed(), 0.0f);
    // The three updates bring the held time to 1.2, yet the speed starts only with the fourth: 0.4
    // units at 0.01 give 0.004. The camera follows one update later, by 0.004 * 0.4 = 0.0016.
    control.Update(true, 0.4f);
    EXPECT_FLOAT_EQ(control.KeyScrollSpeed(), 0.004f);
    EXPECT_EQ(Camera().Position(), start);
    control.Update(true, 0.4f);
    EXPECT_NEAR((Camera().Position() - start).Norm(), 0.0016f, 1e-6f);
    // Released: speed and delay are gone.
    keyboard->Hold({});
    control.Update(true, 0.4f);
    EXPECT_EQ(control.KeyScrollSpeed(), 0.0f);
}

TEST_F(VhKeyScrollTest, UpBeatsDownAndLeftBeatsRightAndWNeedsTheGameWindowOnTop)
{
    // No delay and an acceleration of 1 make two updates enough for a move of visible size.
    const xTest::eSetting<float> delay("cam_keybScrollDelay", 0.0f);
    const xTest::eSetting<float> acceleration("cam_keybScrollAcceleration", 1.0f);
    const Vec3 up = Moved({200});
    const Vec3 left = Moved({203});
    // The moves must be real ones, or the comparisons below would hold between zero vectors.
    ASSERT_GT(up.Norm(), 0.5f);
    ASSERT_GT(left.Norm(), 0.5f);
    EXPECT_EQ(Moved({200, 208}), up);
    EXPECT_EQ(Moved({203, 205}), left);
    EXPECT_EQ(Moved({17}), up);
    EXPECT_EQ(Moved({30, 32}), left);
    Game::Ui::SetTopWindow("inventory");
    EXPECT_EQ(Moved({17}), Vec3(0, 0, 0));
    // The arrow key keeps working under another window; only the letter key depends on the top
    // one.
    EXPECT_EQ(Moved({200}), up);
}

}  // namespace

namespace {

// Adds up over the whole test, so the expected numbers below are running totals.
int keysTold = 0;
void CountKeys() { ++keysTold; }

TEST(CameraKeysTest, EnablingTheKeysTellsOnlyTheValuesThatChange)
{
    // The lookup asks for a bool by type, which is what makes the cast valid; the setting must be
    // registered, as the result is dereferenced at once.
    auto& wasd = *static_cast<xSet::eSet<bool>*>(xSet::Search("cam_enableWASD", &typeid(bool)));
    auto& arrows = *static_cast<xSet::eSet<bool>*>(xSet::Search("cam_enableArrows", &typeid(bool)));
    // Starting values are put in place before the callbacks are added, so that setting them is not
    // counted.
    const xTest::eSetting<bool> keepWasd("cam_enableWASD", true);
    const xTest::eSetting<bool> keepArrows("cam_enableArrows", false);
    wasd.NotifyAdd(&CountKeys);
    arrows.NotifyAdd(&CountKeys);
    Game::EnableCameraKeys(true);
    // The letter keys were already on, so only the arrows change and tell. Switching off then
    // changes both, which makes 3.
    EXPECT_EQ(keysTold, 1);
    EXPECT_TRUE(arrows.Value());
    Game::EnableCameraKeys(false);
    EXPECT_EQ(keysTold, 3);
    EXPECT_FALSE(wasd.Value());
    EXPECT_FALSE(arrows.Value());
    // The callbacks go before the guards restore the old values at the end of the test.
    wasd.NotifyRemove(&CountKeys);
    arrows.NotifyRemove(&CountKeys);
    // Without a control set, the default one is current and is no Vh one.
    EXPECT_EQ(Game::GetCurrentCameraControl(), &xSceneControl::eCameraControl::default_cc);
    EXPECT_EQ(Game::GetVhCameraControl(), nullptr);
    EXPECT_FALSE(Game::IsCameraFollowing());
}

}  // namespace
