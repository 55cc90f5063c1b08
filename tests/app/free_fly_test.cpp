// The free-fly control: activation, keys, pad, mouse look and wheel into
// its rates, and the flight step.
#include <gtest/gtest.h>

#include <cmath>

#include "app/free_fly.h"
#include "app/scene_view.h"
#include "render/context/camera.h"
#include "scene_control_fixture.h"
#include "ui/focus.h"
#include "ui/input_event.h"

namespace {

using xSceneControl::eCameraControlFreeFly;

// Each test starts with the view holding the keyboard focus and with one fixed pose of the
// perspective camera. That camera is shared by the process, so the fixture keeps a copy and writes
// it back.
class FreeFly : public xTest::eSceneControlFixture {
protected:
    // The copy is made on construction, before SetUp moves the camera.
    FreeFly() : saved_(*xRender::cameraPerspective) {}

    void SetUp() override
    {
        eSceneControlFixture::SetUp();
        xSceneControl::ViewCreate(&desktop);
        xUi::SetKeyboardFocus(xSceneControl::View());
        xRender::eCamera& camera = *xRender::cameraPerspective;
        // The pose is set with updates disabled, and one explicit Update at the end then works
        // from all of it.
        camera.DisableUpdate(true);
        camera.ViewPortSize(Vec2(100, 100));
        camera.Position(Vec3(10, 20, 0));
        camera.Distance(80);
        camera.ViewAngle(0.5f);
        camera.YawAngle(0.3f);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
        // The cast is unchecked: the name must be registered for exactly this type.
        fly = static_cast<xSceneControl::eSceneControlFreeFly*>(xSceneControl::Get("free_fly"));
    }
    void TearDown() override
    {
        xSceneControl::ViewDestroy();
        eSceneControlFixture::TearDown();
        *xRender::cameraPerspective = saved_;
    }
    eCameraControlFreeFly::eRates& Rates() { return fly->Camera().rates; }
    // Unit vector from the eye, Origin, to the point looked at, Position; the camera must not have
    // the two coincide.
    static Vec3 Ahead()
    {
        const xRender::eCamera& camera = *xRender::cameraPerspective;
        Vec3 f = camera.Position() - camera.Origin();
        f.Unify();
        return f;
    }

    xSceneControl::eSceneControlFreeFly* fly = nullptr;

private:
    xRender::eCamera saved_;
};

TEST_F(FreeFly, ActivationKeepsTheEyeOneUnitBehindAndDeactivationGivesTheDefaultBack)
{
    const Vec3 eye = xRender::cameraPerspective->Origin();
    // A rate left from before, which activation must clear.
    Rates().forward = 0.7f;
    xSceneControl::Current("free_fly");
    EXPECT_EQ(xSceneControl::eCameraControl::Current(), &fly->Camera());
    // The distance falls from 80 to 1 while the eye stays put, so it is the point looked at that
    // has to move, to one unit ahead.
    EXPECT_FLOAT_EQ(xRender::cameraPerspective->Distance(), 1.0f);
    EXPECT_TRUE(xRender::cameraPerspective->Origin().IsEqual(eye, 1e-3f));
    EXPECT_EQ(Rates().forward, 0.0f);
    xSceneControl::Current(nullptr);
    EXPECT_EQ(xSceneControl::eCameraControl::Current(), &xSceneControl::cameraControl);
}

TEST_F(FreeFly, AKeyHeldOneQuantMovesAlongTheViewAndDecays)
{
    xSceneControl::Current("free_fly");
    desktop.keys.insert(0x11);  // W
    const Vec3 from = xRender::cameraPerspective->Position();
    const Vec3 f = Ahead();
    // Input goes into the rates here; the move itself is checked after the control's own Update.
    // The step of 2 and speed of 0.5 carry the camera one unit along the view, and the rate falls
    // from 0.1 to 0.05 instead of stopping dead.
    fly->UpdateCamera(2.0f);
    EXPECT_FLOAT_EQ(Rates().forward, 0.1f);
    fly->Camera().Update(false, 2.0f);
    EXPECT_TRUE((xRender::cameraPerspective->Position() - from).IsEqual(Vec3(f.x, f.y, f.z), 1e-4f));  // 0.5 x dt
    EXPECT_FLOAT_EQ(Rates().forward, 0.05f);

    // Keys, pad and triggers add; nothing while the view lacks the focus.
    Rates() = {};
    desktop.keys = {0x20, 0x2E};  // D, C
    desktop.left = Vec2(0.5f, -1.0f);
    desktop.right = Vec2(0.00001f, 0.0f);  // at rest
    desktop.triggers = Vec2(1.0f, 0.5f);
    fly->UpdateCamera(1.0f);
    EXPECT_FLOAT_EQ(Rates().strafe, 0.15f);
    EXPECT_FLOAT_EQ(Rates().glide, -0.1f);
    EXPECT_FLOAT_EQ(Rates().lift, -0.1f);
    EXPECT_EQ(Rates().yaw, 0.0f);
    EXPECT_FLOAT_EQ(Rates().forward, -0.1f);
    // The keys and sticks are still held, so a call that ignored the focus would add to strafe
    // again and not leave it at 0.15.
    xUi::SetKeyboardFocus(&desktop);
    fly->UpdateCamera(1.0f);
    EXPECT_FLOAT_EQ(Rates().strafe, 0.15f);
}

TEST_F(FreeFly, TheWheelAndMouseLookSetTheRates)
{
    // One notch adds 0.5, with Shift 0.1, with Ctrl 1.0; Ctrl wins when both are held. Inversion
    // turns the sign, and a held middle button makes the wheel add nothing.
    const struct {
        uint32_t shift, buttons;
        bool invert;
        float added;
    } cases[] = {{0, 0, false, 0.5f},          {xUi::kShift, 0, false, 0.1f}, {xUi::kCtrl, 0, false, 1.0f},
                 {xUi::kCtrl | xUi::kShift, 0, false, 1.0f}, {0, 0, true, -0.5f},          {0, 0x400, false, 0.0f}};
    for (const auto& c : cases) {
        Rates() = {};
        desktop.shift = c.shift;
        desktop.buttons = c.buttons;
        xSceneControl::eCameraControl::InvertMouseWheel(c.invert);
        fly->OnScroll(1);
        EXPECT_FLOAT_EQ(Rates().forward, c.added) << c.shift << " " << c.invert << " " << c.buttons;
    }
    xUi::xInput::eEvent motion(xUi::xInput::kMouse);
    motion.first = 5;
    motion.second = -2;
    xSceneControl::eCameraControl::InvertMouseWheel(true);
    // The held button carries over from the last row of the table, so the order of the rows
    // matters here. Each count gives 0.2: 5 becomes a yaw of 1.0, and -2 a pitch of 0.4 with its
    // sign turned.
    fly->OnMouse(motion);  // the middle button is still held
    EXPECT_FLOAT_EQ(Rates().yaw, 1.0f);
    EXPECT_FLOAT_EQ(Rates().pitch, 0.4f);
}

TEST_F(FreeFly, AtRestTheCameraIsNotRebuiltAndThePitchStopsShortOfUpright)
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // The frame number stands in for a count of rebuilds: it stays the same as long as the camera
    // is not rebuilt.
    const uint16_t frame = camera.SyncFrame();
    Rates() = {0.00001f, -0.00001f, 0, 0.00001f, 0, -0.00001f};
    fly->Camera().Update(false, 50.0f);
    EXPECT_EQ(camera.SyncFrame(), frame);
    // The early way out must not leave updates disabled.
    EXPECT_FALSE(camera.DisableUpdate());

    Rates() = {};
    Rates().pitch = 30;  // clamped to 10
    fly->Camera().Update(false, 50.0f);
    // About 0.00001 below a quarter turn, so the view never lines up with the vertical. The rate
    // of 9.8 is the clamped 10 less 0.2 of decay; an unclamped 30 would end far higher.
    EXPECT_FLOAT_EQ(camera.ViewAngle(), 1.5707864f);
    EXPECT_FLOAT_EQ(Rates().pitch, 9.8f);
    EXPECT_NE(camera.SyncFrame(), frame);
}

}  // namespace
