// The scene controls: their list and the current one, mouse rotation, the
// wheel, edge scrolling, grab panning, the selection frame and the camera
// step.
#include <gtest/gtest.h>

#include "app/internal/scene_control_clock.h"
#include "app/scene_view.h"
#include "base/global_module.h"
#include "base/hr_time.h"
#include "render/context/camera.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "scene/scene/scene.h"
#include "scene_control_fixture.h"
#include "tests/support/drawn_lines.h"
#include "support/camera_look_down.h"
#include "support/manual_clock.h"
#include "support/throwing_handler.h"
#include "ui/desktop_events.h"
#include "ui/focus.h"
#include "ui/input_event.h"

namespace {

using xTest::eProbeControl;

// The yaw, in the camera's own unit, for one pixel of averaged sideways mouse movement.
constexpr float kPerPixel = 0.0034906585f;

// The same event serves for press and release below, since the handler called tells them apart;
// only the code differs between uses.
xUi::xInput::eEvent Button(uint32_t code)
{
    xUi::xInput::eEvent event(xUi::xInput::kKey);
    event.flags = xUi::xInput::kDown;
    event.code = code;
    return event;
}

class SceneControl : public xTest::eSceneControlFixture {};

TEST_F(SceneControl, GetMakesOnceAndCurrentSwitchesWithActivation)
{
    eProbeControl* probe = Probe();
    // The second Get returns the control the first one made, so "create" is noted just once.
    EXPECT_EQ(xSceneControl::Get(kProbe), probe);
    EXPECT_EQ(xSceneControl::Find(kProbe), probe);
    EXPECT_STREQ(probe->Name(), kProbe);
    EXPECT_EQ(xSceneControl::Find("Test_Probe"), nullptr);  // exact names
    EXPECT_EQ(eProbeControl::calls, (std::vector<std::string>{"create"}));

    xSceneControl::Current(kProbe);
    xSceneControl::Current(probe);  // again: off, then on
    EXPECT_EQ(eProbeControl::calls, (std::vector<std::string>{"create", "on", "off", "on"}));
    EXPECT_TRUE(probe->Active());
    // Disabling affects Active but not IsCurrent: the control keeps its place and is active again
    // once control is enabled.
    xSceneControl::DisableControl(true);
    EXPECT_FALSE(probe->Active());
    EXPECT_TRUE(probe->IsCurrent());
    xSceneControl::DisableControl(false);

    // Closing the current one leaves none, without deactivating it.
    xSceneControl::Close(kProbe);
    EXPECT_EQ(xSceneControl::Current(), nullptr);
    EXPECT_EQ(xSceneControl::Find(kProbe), nullptr);
    // An "off" here would mean that Close had deactivated the control.
    EXPECT_EQ(eProbeControl::calls.back(), "on");
}

TEST_F(SceneControl, AnUnknownNameIsReportedAndChangesNothing)
{
    eProbeControl* probe = Ready();
    // Taken after Ready has put the probe in the list, so only an entry made by a failed lookup
    // could change it.
    const size_t listed = xSceneControl::eControls::Get()->size();
    const xTest::eThrowingHandlerGuard guard;
    // rfind from position 0 can match only at the start, so 0 means the text begins with this
    // phrase, whatever follows it.
    EXPECT_EQ(xTest::ErrorTextOf([] { xSceneControl::Get("Nope"); }).rfind("Nope: unknown scene control", 0), 0u);
    EXPECT_EQ(xTest::ErrorTextOf([] { xSceneControl::Current("Nope"); }).rfind("Nope: unknown scene control", 0),
              0u);
    EXPECT_EQ(xSceneControl::eControls::Get()->size(), listed);
    EXPECT_EQ(xSceneControl::Current(), probe);
    EXPECT_TRUE(probe->Active());
    // Still "on": the failed switch did not turn the old control off first.
    EXPECT_EQ(eProbeControl::calls.back(), "on");
}

TEST_F(SceneControl, TheFrameShowsBeyondTwentyPixels)
{
    const xTest::eLookDown look(Vec3(0, 0, 0));
    eProbeControl* probe = Ready();
    // The press is at (10, 10). A move to x 30 is exactly 20 pixels and stays pressed, while x 31
    // is 21 and frames. So does y -11, 21 pixels the other way, which shows that one axis is
    // enough and its sign does not matter.
    for (const auto& c : {std::pair{ePoint2Generic<int>{30, 10}, xSceneControl::SP_PRESSED},
                          {{10, 30}, xSceneControl::SP_PRESSED},
                          {{31, 10}, xSceneControl::SP_FRAMING},
                          {{10, -11}, xSceneControl::SP_FRAMING}}) {
        // BeginSelection takes no point and reads the press from the desktop, so the position is
        // set before it.
        desktop.position = {10, 10};
        probe->BeginSelection();
        EXPECT_EQ(xUi::Capture(), xSceneControl::View());
        probe->Scene_MouseMove(c.first);
        EXPECT_EQ(probe->Phase(), c.second) << c.first.x << ", " << c.first.y;
        // Back to idle, so that the next case starts from a new press.
        probe->EndSelection();
        EXPECT_EQ(probe->Phase(), xSceneControl::SP_IDLE);
    }
}

TEST_F(SceneControl, MiddleButtonRotationAveragesTheLastThreeMoves)
{
    const xTest::eLookDown look(Vec3(0, 0, 0));
    eProbeControl* probe = Ready();
    desktop.buttons = 0x400;
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // 3 pixels across, then two moves down only.
    const struct {
        ePoint2Generic<int> at;
        // Pixels of turn expected. The first move counts for the whole window of three, (3+3+3)/3
        // = 3; the moves straight down then bring in zeros: (3+3+0)/3 = 2 and (3+0+0)/3 = 1.
        float turns;
    } moves[] = {{{3, 0}, 3}, {{3, 1}, 2}, {{3, 2}, 1}};
    for (const auto& m : moves) {
        // Read again before each move, so each check sees the turn of that move alone. Moving
        // right lowers the yaw, hence old minus new.
        const float yaw = camera.YawAngle();
        probe->Scene_MouseMove(m.at);
        EXPECT_NEAR(yaw - camera.YawAngle(), m.turns * kPerPixel, 1e-6f) << m.turns;
    }
}

TEST_F(SceneControl, TheWheelZoomsByModifiers)
{
    eProbeControl* probe = Ready();
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // The perspective camera is shared and the fixture does not restore its distance, so the test
    // puts it back at its end.
    const float saved = camera.Distance();
    const struct {
        uint32_t shift, buttons;
        bool invert;
        // Change in distance for one notch: 2.5 plain, 0.5 with Shift, 7.5 with Ctrl. Ctrl wins
        // when both are held, inverting flips the sign, and a held middle button stops the zoom.
        float step;
    } cases[] = {{0, 0, false, 2.5f},
                 {xUi::kShift, 0, false, 0.5f},
                 {xUi::kCtrl, 0, false, 7.5f},
                 {xUi::kCtrl | xUi::kShift, 0, false, 7.5f},
                 {0, 0, true, -2.5f},
                 {0, 0x400, false, 0.0f}};
    for (const auto& c : cases) {
        // Each case starts from 20 again, so the steps do not add up: the plain notch gives 22.5
        // and the inverted one 17.5.
        camera.Distance(20);
        desktop.shift = c.shift;
        desktop.buttons = c.buttons;
        xSceneControl::eCameraControl::InvertMouseWheel(c.invert);
        probe->OnScroll(1);
        EXPECT_FLOAT_EQ(camera.Distance(), 20 + c.step) << c.shift << " " << c.invert << " " << c.buttons;
    }
    xSceneControl::DisableControl(true);
    camera.Distance(20);
    probe->OnScroll(1);
    EXPECT_FLOAT_EQ(camera.Distance(), 20);
    camera.Distance(saved);
}

TEST_F(SceneControl, EdgeScrollingFollowsThePushAndStops)
{
    Ready();
    xSceneControl::eCameraControl& camera = *xSceneControl::eCameraControl::Current();
    // Either event ends the scrolling, so each gets a fresh push to stop.
    for (uint32_t stop : {uint32_t(xUi::kEventMouseInside), uint32_t(xSceneControl::EVENT_MAIN_WINDOW_ACTIVITY)}) {
        // The event carries only the address of the push, so the push is a named object that
        // outlives Send.
        const xUi::eMouseEdge push(ePoint2Generic<int>{-4, 0});
        eEvent(xUi::kEventMouseAtEdge, &push).Send();
        EXPECT_EQ(camera.MapMotion().x, -4) << stop;
        EXPECT_EQ(camera.MapMotion().y, 0);
        eEvent(stop).Send();
        EXPECT_EQ(camera.MapMotion().x, 0) << stop;
    }
    // Not while the middle button is held.
    desktop.buttons = 0x400;
    const xUi::eMouseEdge push(ePoint2Generic<int>{0, 6});
    eEvent(xUi::kEventMouseAtEdge, &push).Send();
    // The push of 6 is not taken up; y would be 6 if it were.
    EXPECT_EQ(camera.MapMotion().y, 0);
}

TEST_F(SceneControl, GrabPanningKeepsTheGrabbedPointUnderTheCursor)
{
    const xTest::eLookDown look(Vec3(10, 20, 0));
    eProbeControl* probe = Ready();
    desktop.position = {30, 40};
    EXPECT_FALSE(probe->Scene_Keydown(Button(0x100)));  // no Space
    // Space is held from here on, so the next press is refused for its button alone.
    desktop.keys.insert(0x39);
    EXPECT_FALSE(probe->Scene_Keydown(Button(0x200)));
    // Taken before the grab: once the camera pans, the same pixel shows other ground.
    const Vec3 grabbed = xSceneControl::ScreenToWorld(desktop.position);
    ASSERT_TRUE(probe->Scene_Keydown(Button(0x100)));
    EXPECT_TRUE(probe->Grabbing());
    // Both moves are checked against the one point grabbed at the start, so an error that built up
    // from move to move would show at the second.
    for (const ePoint2Generic<int> to : {ePoint2Generic<int>{70, 45}, {12, 90}}) {
        desktop.position = to;
        probe->Scene_MouseMove(to);
        EXPECT_TRUE(xSceneControl::ScreenToWorld(to).IsEqual(grabbed, 1e-4f)) << to.x << ", " << to.y;
    }
    probe->BeginSelection();  // ignored while grabbing
    EXPECT_EQ(probe->Phase(), xSceneControl::SP_IDLE);
    EXPECT_TRUE(probe->Scene_Keyup(Button(0x100)));
    EXPECT_FALSE(probe->Grabbing());
    EXPECT_EQ(xUi::Capture(), nullptr);
    // The grab has already ended, so a second release is not handled.
    EXPECT_FALSE(probe->Scene_Keyup(Button(0x100)));
}

TEST_F(SceneControl, APaintedFrameHasTwoOutlinesAndItsFill)
{
    const xTest::eLookDown look(Vec3(0, 0, 0));
    xRender::eHeadlessDevice headless;
    xTest::eDrawnLines drawn(headless.Device());
    eProbeControl* probe = Ready();
    // A flat frame draws nothing although it is in the framing phase: (40, 10) has no height and
    // (10, 45) no width. The others draw two rectangles of four lines, 8 in all, with or without
    // the fill.
    const struct {
        ePoint2Generic<int> to;
        bool fills;
        size_t lines;
    } cases[] = {{{40, 10}, false, 0}, {{10, 45}, false, 0}, {{40, 30}, false, 8}, {{40, 30}, true, 8}};
    for (const auto& c : cases) {
        eProbeControl::fills = c.fills;
        xRender::xSprite::eSprite* fill = xSceneControl::eControls::Get()->Fill();
        // The fill sprite belongs to the control list and is shared by the cases. 255 is a mark:
        // Render sets 32 when the control fills, and a 255 left over shows that it did not touch
        // the sprite.
        fill->Visibility(255);
        desktop.position = {10, 10};
        probe->BeginSelection();
        probe->Scene_MouseMove(c.to);
        ASSERT_EQ(probe->Phase(), xSceneControl::SP_FRAMING);
        // Drops the lines gathered so far, so that the next call counts those of Render alone.
        drawn();
        probe->Render();
        EXPECT_EQ(drawn().size(), c.lines) << c.to.x << ", " << c.to.y;
        EXPECT_EQ(fill->Visibility(), c.fills ? 32 : 255);
        probe->EndSelection();
    }
    // Run on the spot and without EndSelection, so the frame is still open when SelectionRegion is
    // asked for below.
    const eRect framed = [&] {
        desktop.position = {10, 10};
        probe->BeginSelection();
        probe->Scene_MouseMove({40, 30});
        return probe->SelectionRect();
    }();
    EXPECT_EQ(framed, (eRect{10, 10, 40, 30}));
    const xGeometry::eBoxGeneric<Vec3> region = probe->SelectionRegion();
    // The view is 100 pixels wide and spans -1 to 1, so pixel 10 lies at 10/50 - 1 = -0.8. Screen
    // y points up, which makes the same pixel 0.8 and puts the pressed corner at the region's
    // maximum y.
    EXPECT_NEAR(region.min.x, -0.8f, 1e-4f);
    EXPECT_NEAR(region.max.y, 0.8f, 1e-4f);
    EXPECT_EQ(region.min.z, 0.0f);
    EXPECT_EQ(region.max.z, 1.0f);

    // Only the current control paints.
    xSceneControl::Current(nullptr);
    drawn();
    probe->Render();
    EXPECT_TRUE(drawn().empty());
}

TEST_F(SceneControl, TheCameraStepCountsTensOfMillisecondsUpToFifty)
{
    xTest::eManualClock clock;
    // The tick rate is process-wide, so it is kept here and put back once the scene is gone.
    const int64_t rate = eHRTimeImpl::tickPerMSec;
    eHRTimeImpl::tickPerMSec = 1000000;
    // The step timer also outlives a test; zeroed, it makes the first step independent of earlier
    // ones.
    xSceneControl::xInternal::QuantTimer() = 0;
    eProbeControl* probe = Ready();
    // The bool overload decides whether a step is due and passes its length to the float one,
    // which the probe records.
    probe->UpdateCamera(false);  // no scene: nothing
    EXPECT_TRUE(probe->steps.empty());
    GlobalCreate("app.start");  // the geometry tables the scene stands on
    {
        // The inner block ends the scene's life before the geometry tables are destroyed below it.
        xScene::eScene scene;
        scene.Create();
        probe->UpdateCamera(true);  // suppressed
        probe->UpdateCamera(false);
        clock.AdvanceMs(20);
        probe->UpdateCamera(false);
        // 2000 ms would be 200 steps of ten milliseconds; the limit makes it 50.
        clock.AdvanceMs(2000);
        probe->UpdateCamera(false);
        xSceneControl::DisableControl(true);
        probe->UpdateCamera(false);
        scene.Destroy();
    }
    GlobalDestroy("app.start");
    eHRTimeImpl::tickPerMSec = rate;
    // Five calls were made with a scene, but the suppressed one and the disabled one leave no
    // entry. The 20 ms between the first two steps give 2.
    EXPECT_EQ(probe->steps, (std::vector<float>{1.0f, 2.0f, 50.0f}));
}

TEST(MouseIntegrator, ARestartTakesTheNextInputWholeAndTheRingGrows)
{
    xSceneControl::eMouseIntegrator<float> average(3, 0.0f);
    std::vector<float> seen;
    for (float x : {6.0f, 0.0f, 0.0f, 0.0f, 3.0f})
        average.Feed(x), seen.push_back(average.Value());
    // The first input fills the window, (6+6+6)/3 = 6. Each zero then pushes out one 6, giving 4,
    // 2 and 0, and the last 3 counts for a third, 1.
    EXPECT_EQ(seen, (std::vector<float>{6, 4, 2, 0, 1}));
    average.Restart();
    EXPECT_EQ(average.Value(), 0.0f);
    average.Feed(9);
    EXPECT_EQ(average.Value(), 9.0f);
    // The 9 fills the whole window, so there is no older value for it to differ from.
    EXPECT_EQ(average.Change(), 0.0f);
    // A second restart before any input is none; the ring goes round its
    // end meanwhile.
    average.Restart();
    average.Restart();
    seen.clear();
    for (float x : {9.0f, 0.0f, 0.0f, 3.0f, 3.0f, 3.0f})
        average.Feed(x), seen.push_back(average.Value());
    // The 9 counts whole again, then 18/3 = 6, 9/3 = 3, and with the 9 gone (0+0+3)/3 = 1, 2 and
    // 3.
    EXPECT_EQ(seen, (std::vector<float>{9, 6, 3, 1, 2, 3}));

    // A window wider than the first ring.
    xSceneControl::eMouseIntegrator<Vec2> wide(20, Vec2(0, 0));
    wide.Feed(Vec2(20, 0));
    wide.Feed(Vec2(0, 40));
    // The first input stands for all 20 places, and the second replaces one of them: x is 19*20/20
    // = 19 and y is 40/20 = 2.
    EXPECT_FLOAT_EQ(wide.Value().x, 19.0f);
    EXPECT_FLOAT_EQ(wide.Value().y, 2.0f);
}

}  // namespace
