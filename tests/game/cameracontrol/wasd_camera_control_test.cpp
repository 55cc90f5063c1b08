// The keyboard-only camera control, its speed commands and the camera's
// description record.
#include <memory>

#include "app/scene_view.h"
#include "camera_world.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/cameracontrol/cameracontrol_wasd_camera_control.h"
#include "game/campaigns/campaigns_camera_structure.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "support/console_capture.h"
#include "ui/dialog.h"
#include "ui/focus.h"

namespace {

using Game::WASDCameraControl;

// Tests of the control by direct updates. The keys count only while the scene view has the
// keyboard focus, so the fixture makes a view and focuses it.
class WASDCameraTest : public CameraWorld {
protected:
    WASDCameraTest()
    {
        xSceneControl::ViewCreate(&desktop);
        xUi::SetKeyboardFocus(xSceneControl::View());
    }
    ~WASDCameraTest() override
    {
        // This body runs before the members are destroyed, so the current control is let go while
        // it still exists, and the view goes before the desktop it was made on.
        xSceneControl::eCameraControl::Current(nullptr);
        xSceneControl::ViewDestroy();
    }
    // The look-at point's move in one update of a time unit with the keys
    // held, from the look-down camera.
    Vec3 Moved(std::initializer_list<uint8_t> keys)
    {
        // Each move starts from the same view, so the results can be compared and added. One
        // update is enough, as this control has no delay or build-up of speed.
        xTest::eLookDown::Look(Vec3(0, 0, 0));
        const Vec3 start = Camera().Position();
        keyboard->Hold(keys);
        control.Update(true, 1);
        return Camera().Position() - start;
    }
    // Runs a console command by its name: the factory found makes an atom, which is freed on
    // return. The arguments are a half-open range, with two nulls for none.
    static void Run(const char* command, const xRix::eValue* begin, const xRix::eValue* end)
    {
        const xScript::eAtomFactory* factory = xConsole::StaticBase().AtomFind(command);
        ASSERT_NE(factory, nullptr) << command;
        const std::unique_ptr<xScript::eAtom> made((*factory)());
        made->Eval(nullptr, begin, end, nullptr, nullptr);
    }

    HeldKeyboard* keyboard = Keyboard();
    xTest::eSetting<bool> clip{"cam_clip", false};
    WASDCameraControl control;
};

TEST_F(WASDCameraTest, WAndSCancelWAndDGoDiagonallyAndTheHeightStays)
{
    const Vec3 w = Moved({17});
    // Looking straight down, the up axis lies in the ground plane: the half
    // way between it and the look axis keeps 1 / sqrt(2) of the speed there.
    EXPECT_NEAR(w.Norm(), 8.0f * 0.70710678f, 1e-4f);
    EXPECT_EQ(w.z, 0.0f);
    const Vec3 d = Moved({32});
    EXPECT_NEAR(d.Norm(), 8.0f, 1e-4f);
    EXPECT_NEAR(w.x * d.x + w.y * d.y, 0.0f, 1e-4f);
    const Vec3 none = Moved({17, 31});
    EXPECT_NEAR(none.Norm(), 0.0f, 1e-4f);
    // The two moves simply add up and the diagonal is not shortened to the speed: about 5.66 and 8
    // at right angles give about 9.8.
    const Vec3 both = Moved({17, 32});
    EXPECT_NEAR(both.x, w.x + d.x, 1e-3f);
    EXPECT_NEAR(both.y, w.y + d.y, 1e-3f);
    // Without the keyboard focus on the scene view the keys do nothing.
    auto* field = new xUi::eDialog(&desktop);
    field->Create();
    xUi::SetKeyboardFocus(field);
    EXPECT_EQ(Moved({17}), Vec3(0, 0, 0));
}

TEST_F(WASDCameraTest, ASpeedSetOnOneControlIsTakenByEveryOther)
{
    // The speed is set through this second control, and the fixture's own must report it too. A
    // control of the other kind exists meanwhile.
    WASDCameraControl other;
    Game::VhCameraControl vh;
    other.SetSpeed(3.0f);
    EXPECT_EQ(control.Speed(), 3.0f);
    EXPECT_EQ(other.Speed(), 3.0f);
    // The shared speed has to reach the motion as well as the getter.
    EXPECT_NEAR(Moved({17}).Norm(), 3.0f * 0.70710678f, 1e-4f);
}

TEST_F(WASDCameraTest, TheSpeedCommandsActOnTheCurrentWASDControlAndWarnOtherwise)
{
    xRix::eValue twelve;
    xRix::Pack(12.0f, &twelve);
    {
        Game::VhCameraControl vh;
        xSceneControl::eCameraControl::Current(&vh);
        xTest::eConsoleCapture capture;
        // One argument: the range ends just past the single value.
        Run("vhSetCameraSpeed", &twelve, &twelve + 1);
        Run("vhGetCameraSpeed", nullptr, nullptr);
        const strings lines = capture.Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].rfind("Can't set Vh camera speed. Current camera is not Vh camera", 0), 0u) << lines[0];
        EXPECT_EQ(lines[1].rfind("Can't get Vh camera speed. Current camera is not Vh camera", 0), 0u) << lines[1];
        // The fixture's control exists but is not the current one, so the refused command must
        // leave it at its starting speed.
        EXPECT_EQ(control.Speed(), 8.0f);
    }
    xSceneControl::eCameraControl::Current(&control);
    xTest::eConsoleCapture capture;
    Run("vhSetCameraSpeed", &twelve, &twelve + 1);
    EXPECT_EQ(control.Speed(), 12.0f);
    Run("vhGetCameraSpeed", nullptr, nullptr);
    // A successful set prints nothing, so the getter's line is the only one captured.
    EXPECT_EQ(capture.Lines(), strings{"Vh camera speed : 12\n"});
}

TEST(CameraStructureTest, TheRecordTakesTheCameraAndANullCameraLeavesIt)
{
    // Works on a copy, so the shared perspective camera keeps its own values for other tests.
    xRender::eCamera camera(*xRender::cameraPerspective);
    camera.DisableUpdate(true);
    camera.Position(Vec3(1, 2, 3));
    camera.FOV(0.9f);
    camera.Distance(17);
    camera.ViewAngle(0.6f);
    camera.YawAngle(0.2f);
    Game::CameraStructure record;
    Game::GetCameraStructure(&camera, record);
    EXPECT_EQ(record.position, Vec3(1, 2, 3));
    EXPECT_EQ(record.fov, 0.9f);
    EXPECT_EQ(record.distance, 17.0f);
    EXPECT_EQ(record.viewAngle, 0.6f);
    EXPECT_EQ(record.yawAngle, 0.2f);
    // The heights are not set above, so they are compared with whatever the camera itself reports.
    EXPECT_EQ(record.maxHeight, camera.MaxHeight());
    EXPECT_EQ(record.minHeight, camera.MinHeight());
    // The record still holds the earlier values, so the distance of 17 shows that nothing was
    // reset.
    Game::GetCameraStructure(nullptr, record);
    EXPECT_EQ(record.distance, 17.0f);
}

}  // namespace
