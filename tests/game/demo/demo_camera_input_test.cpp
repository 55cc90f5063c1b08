// The demo level's camera moved by the player: a held arrow key and the
// mouse pushed against the screen's edge, each fed through the platform's
// input layer and taken by the game's frames as the program takes them.
#include <gtest/gtest.h>

#include "app/camera_control.h"
#include "app/hid_devices.h"
#include "demo_input_frames.h"
#include "demo_road_fixture.h"
#include "game/cameracontrol/cameracontrol_current.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_entity_selection_control.h"
#include "game/gui/gui_window_stack.h"
#include "platform/input_push.h"
#include "platform/window.h"
#include "render/context/camera.h"
#include "render/device/screen.h"
#include "support/manual_clock.h"
#include "ui/ui_frame.h"

namespace {

// USB usage of the up arrow.
constexpr uint16_t kUsageUp = 82;

class DemoCameraInput : public DemoRoad {
protected:
    void InputFrames(int count) { DemoInputFrames(clock, count); }
    static Vec3 CameraAt() { return xRender::cameraPerspective->Position(); }
    static xPlatform::eWindow* Window() { return xRender::screen.HWnd(); }

    void SetUp() override
    {
        ASSERT_TRUE(ReachLevel()) << tree.Active();
        ASSERT_NE(Window(), nullptr);
        xPlatform::xInputPush::Focus(Window(), true);
        InputFrames(5);
        // The level's input reaches the game's control, and the camera takes
        // it while the game window is on top.
        ASSERT_NE(Game::GameEntitySelectionControl::Current(), nullptr);
        ASSERT_TRUE(Game::Ui::IsGameWindowOnTop());
        Game::VhCameraControl* camera = Game::GetVhCameraControl();
        ASSERT_NE(camera, nullptr);
        // Away from the map's borders, which stop the camera.
        saved = CameraAt();
        camera->Position(Vec3(32, 32, 0));
        InputFrames(5);
    }
    void TearDown() override
    {
        if (Game::VhCameraControl* camera = Game::GetVhCameraControl())
            camera->Position(saved);
    }

    xTest::eManualClock clock;
    Vec3 saved;
};

TEST_F(DemoCameraInput, AHeldArrowKeyMovesTheCameraAndItsReleaseStopsIt)
{
    const Vec3 before = CameraAt();
    InputFrames(20);
    EXPECT_EQ(CameraAt(), before);
    xPlatform::xInputPush::Key(kUsageUp, true);
    InputFrames(100);
    const Vec3 moved = CameraAt();
    EXPECT_GT((moved - before).Norm(), 0.1f) << before.x << ", " << before.y << " -> " << moved.x << ", " << moved.y;
    xPlatform::xInputPush::Key(kUsageUp, false);
    InputFrames(2);
    const Vec3 released = CameraAt();
    InputFrames(20);
    EXPECT_EQ(CameraAt(), released);
}

TEST_F(DemoCameraInput, TheMouseAtTheScreensEdgeScrollsTheCameraUntilItComesBack)
{
    const Vec3 before = CameraAt();
    for (int i = 0; i < 100; ++i) {
        xPlatform::xInputPush::Motion(Window(), 0, 300, -8, 0);
        InputFrames(1);
    }
    const Vec3 moved = CameraAt() - before;
    EXPECT_GT(moved.Norm(), 0.1f) << moved.x << ", " << moved.y;
    // Back inside the screen: the scrolling ends.
    xPlatform::xInputPush::Motion(Window(), 400, 300, 400, 0);
    InputFrames(2);
    const Vec3 inside = CameraAt();
    InputFrames(20);
    EXPECT_EQ(CameraAt(), inside);
}

}  // namespace
