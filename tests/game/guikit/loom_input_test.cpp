// The GUI's keyboard and mouse drivers over faked engine devices: key
// ageing, the repeat text, a missing keyboard, the first mouse update, the
// game pad's stick speeds, the mouse winning over the stick, button events
// that wait for the next update, and the wheel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/hid_devices.h"
#include "app/hid_gamepad.h"
#include "app/hid_keyboard.h"
#include "app/hid_mouse.h"
#include "base/global_module.h"
#include "game/guikit/binding/guikit_loom_input_driver.h"
#include "platform/gamepad.h"
#include "platform/input_push.h"
#include "platform/window.h"
#include "support/gl_required.h"
#include "render/device/screen.h"
#include "tests/game/support/log_capture.h"

namespace {

using Game::GUI_LOOM_Keyboard;
using Game::GUI_LOOM_Mouse;

struct FakeKeyboard : xHid::eKeyboard {
    const xHid::eDeviceInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "fake keyboard"; }
    bool Update(bool) override { return false; }
    void Key(uint8_t code, bool down)
    {
        keys_[code] = down ? 0x80 : 0;
        UpdateShiftState();
    }
};

struct FakeMouse : xHid::eMouse {
    const xHid::eDeviceInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "fake mouse"; }
    bool Update(bool) override { return false; }
    void MoveTo(int x, int y) { position_ = {x, y}; }
};

// The keyboard driver with its key states open to the test.
struct Keyboard : GUI_LOOM_Keyboard {
    void State(int key, int state) { state_[size_t(key)] = state; }
    void Repeat(int key) { repeatKey_ = key; }
    void Text(const string& text) { text_ = text; }
    void Last(int pressed, int released)
    {
        lastPressed_ = pressed;
        lastReleased_ = released;
    }
};

class InputDevices : public ::testing::Test {
protected:
    ~InputDevices() override { GlobalDestroy("app"); }
    FakeKeyboard* AddKeyboard()
    {
        auto* keyboard = new FakeKeyboard;
        xHid::Add(keyboard);
        return keyboard;
    }
    FakeMouse* AddMouse()
    {
        auto* mouse = new FakeMouse;
        xHid::Add(mouse);
        return mouse;
    }
    // Pad 0 connected, its stick at the deflection (-1..1 after the dead zone).
    xHid::eGamepad* AddPad(int16_t x, int16_t y)
    {
        fake.reset();  // the slot is freed before the new fake takes it
        fake = std::make_unique<xPlatform::eGamepadFake>(0);
        fake->Connect(true);
        fake->Axis(xPlatform::eGamepadFake::eAxis::leftX, x);
        fake->Axis(xPlatform::eGamepadFake::eAxis::leftY, y);
        auto* pad = new xHid::eGamepad;
        xHid::Add(pad);
        pad->Update(false);
        return pad;
    }

    OutputFlagsGuard flags{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
    ReportRecorder reports;
    std::unique_ptr<xPlatform::eGamepadFake> fake;
};

TEST_F(InputDevices, KeysAgeAndTheModifiersComeFromTheDevice)
{
    FakeKeyboard* device = AddKeyboard();
    Keyboard keys;
    device->Key(0x2A, true);  // left shift
    device->Key(0x1D, true);  // left control
    keys.Update(0.02f);       // both go down in this update
    keys.State(0x1E, GUI::KEY_PRESSED);
    keys.State(0x1F, GUI::KEY_RELEASED);
    keys.State(0x20, GUI::KEY_HELD);
    keys.Last(0x1E, 0x1F);
    EXPECT_TRUE(keys.Update(0.02f));
    EXPECT_TRUE(keys.IsDown(0x1E, false));
    EXPECT_TRUE(keys.IsUp(0x1F, false));
    EXPECT_TRUE(keys.IsDown(0x20, false));
    EXPECT_EQ(keys.GetLastPressed(), -1);
    EXPECT_EQ(keys.GetLastReleased(), -1);
    EXPECT_TRUE(keys.IsShift());
    EXPECT_TRUE(keys.IsControl());
    EXPECT_FALSE(keys.IsAlt());
    EXPECT_TRUE(keys.GetKeyPressed(0x2A));
    EXPECT_FALSE(keys.GetKeyPressed(0x1E));
    EXPECT_FALSE(keys.GetKeyPressed(300));
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(InputDevices, TheRepeatKeyTypesAtOnceThenOnceMoreThanTheDelayHasGathered)
{
    AddKeyboard();
    Keyboard keys;
    EXPECT_EQ(keys.GetRepeatDelay(), 0.3f);
    // Headless the key types no text; the timer shows the rule.
    struct Step {
        float dt;
        bool repeatKept;
        float timer;
    };
    const Step steps[] = {
        {0.1f, true, 0.0f},    // the timer starts at the delay: produced at once
        {0.1f, false, 0.1f},   // not yet: the key is dropped
        {0.15f, false, 0.25f}, // set anew, still under the delay
        {0.1f, true, 0.0f},    // past it: produced again
    };
    for (const Step& step : steps) {
        keys.Repeat(0x1E);
        keys.Update(step.dt);
        EXPECT_EQ(keys.GetRepeatKey() == 0x1E, step.repeatKept) << step.dt;
        EXPECT_NEAR(keys.GetRepeatTimer(), step.timer, 1e-6f) << step.dt;
    }
    // A text that differs from what the key types now is replaced at once.
    keys.Repeat(0x1E);
    keys.Text("x");
    keys.Update(0.01f);
    EXPECT_EQ(keys.GetText(), "");
    EXPECT_EQ(keys.GetRepeatTimer(), 0.0f);
    // Not set anew: dropped on the next update, then the timer waits at the delay.
    keys.Update(0.01f);
    EXPECT_EQ(keys.GetRepeatKey(), -1);
    keys.Update(0.01f);
    EXPECT_EQ(keys.GetRepeatTimer(), 0.3f);
}

// With a window the live state is read: Caps Lock turns the typed letter
// up, and Shift held with it turns it down again.
TEST_F(InputDevices, CapsLockTurnsTheTypedLetterUpAndShiftWithItDown)
{
    const std::unique_ptr<xPlatform::eWindow> window =
        xPlatform::eWindow::Create("keys", 64, 64, xPlatform::eWindow::kHidden);
    REQUIRE_GL(window != nullptr);
    FakeKeyboard* device = AddKeyboard();
    struct Case {
        bool caps, shift;
        const char* text;
    };
    const Case cases[] = {{false, false, "a"}, {true, false, "A"}, {true, true, "a"}};
    for (const Case& c : cases) {
        xPlatform::xInputPush::Locks(c.caps, false);
        device->Key(0x2A, c.shift);  // left shift, as the device reports it
        Keyboard keys;
        keys.Repeat(0x1E);
        keys.Update(0.01f);
        EXPECT_EQ(keys.GetText(), c.text) << "caps " << c.caps << " shift " << c.shift;
    }
    xPlatform::xInputPush::Locks(false, false);
}

TEST_F(InputDevices, WithoutAKeyboardItIsReportedOnceAndEveryKeyIsUp)
{
    Keyboard keys;
    keys.State(0x1E, GUI::KEY_HELD);
    keys.Repeat(0x1E);
    keys.Update(0.02f);
    keys.Update(0.02f);
    EXPECT_FALSE(keys.GetKeyPressed(0x1E));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("keyboard"), std::string::npos) << reports.lines[0];
    EXPECT_TRUE(keys.IsUp(0x1E, false));
    EXPECT_EQ(keys.GetRepeatKey(), -1);
    // Once a keyboard is there and gone again, it is told again.
    AddKeyboard();
    keys.Update(0.02f);
    GlobalDestroy("app");
    keys.Update(0.02f);
    EXPECT_EQ(reports.lines.size(), 2u);
}

TEST_F(InputDevices, TheFirstMouseUpdateSetsThePositionWithoutAMovement)
{
    FakeMouse* device = AddMouse();
    GUI_LOOM_Mouse mouse;
    EXPECT_EQ(mouse.GetPosition().x, INT_MIN);
    device->MoveTo(100, 50);
    mouse.Update(0.02f);
    EXPECT_EQ(mouse.GetPosition().x, 100);
    EXPECT_EQ(mouse.GetPosition().y, 50);
    EXPECT_EQ(mouse.GetDelta().x, 0);
    EXPECT_EQ(mouse.GetDelta().y, 0);
    device->MoveTo(90, 70);
    mouse.Update(0.02f);
    EXPECT_EQ(mouse.GetDelta().x, -10);
    EXPECT_EQ(mouse.GetDelta().y, 20);
    EXPECT_EQ(mouse.GetPreviousDevicePosition().x, 100);
    // The wheel is the accumulated value turned over, once.
    mouse.SetWheel(3);
    mouse.Update(0.02f);
    EXPECT_EQ(mouse.GetWheel(), -3.0f);
    mouse.Update(0.02f);
    EXPECT_EQ(mouse.GetWheel(), 0.0f);
}

TEST_F(InputDevices, TheLeftStickMovesTheCursorBySquaredDeflectionWhileTheMouseStandsStill)
{
    // After the dead zone of 7849: 32767 is a full deflection, 20308 half;
    // the controller's y is turned over (its lowest value is stick up).
    struct Case {
        int16_t x, y;
        int dx, dy;  // after one second
    };
    const Case cases[] = {{32767, 0, 700, 0}, {20308, 0, 175, 0}, {-20308, 0, -175, 0}, {0, -32768, 0, -700}, {0, 32767, 0, 700},
                          {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GlobalDestroy("app");
        FakeMouse* device = AddMouse();
        AddPad(c.x, c.y);
        GUI_LOOM_Mouse mouse;
        device->MoveTo(1000, 1000);
        mouse.Update(0.0f);  // the position becomes known
        mouse.Update(0.5f);
        mouse.Update(0.5f);
        EXPECT_EQ(mouse.GetPosition().x, 1000 + c.dx);
        EXPECT_EQ(mouse.GetPosition().y, 1000 + c.dy);
        // The engine mouse was moved along.
        EXPECT_EQ(device->Position().x, 1000 + c.dx);
    }
}

TEST_F(InputDevices, AMovedMouseWinsOverTheStickWhichGoesOnFromThere)
{
    FakeMouse* device = AddMouse();
    AddPad(32767, 0);
    GUI_LOOM_Mouse mouse;
    device->MoveTo(100, 100);
    mouse.Update(0.0f);
    mouse.Update(0.1f);
    EXPECT_EQ(mouse.GetPosition().x, 170);
    device->MoveTo(10, 20);
    mouse.Update(0.1f);
    EXPECT_EQ(mouse.GetPosition().x, 10);
    EXPECT_EQ(mouse.GetPosition().y, 20);
    mouse.Update(0.1f);
    EXPECT_EQ(mouse.GetPosition().x, 80);
    EXPECT_EQ(mouse.GetPosition().y, 20);
}

TEST_F(InputDevices, WithoutAMouseTheStickMovesTheCursorFromTheCentre)
{
    const ePoint2Generic<int> saved = xRender::screen.Size();
    xRender::screen.Size({641, 480});
    AddPad(32767, 0);
    GUI_LOOM_Mouse mouse;
    mouse.CenterCursor();
    EXPECT_EQ(mouse.GetLastCursorMove().x, 320);
    mouse.Update(0.0f);
    EXPECT_EQ(mouse.GetPosition().x, 320);
    EXPECT_EQ(mouse.GetPosition().y, 240);
    mouse.Update(0.1f);
    EXPECT_EQ(mouse.GetPosition().x, 390);
    EXPECT_EQ(mouse.GetLastCursorMove().x, 390);
    xRender::screen.Size(saved);
}

TEST_F(InputDevices, ASecondButtonEventInOneUpdateWaitsForTheNext)
{
    GUI_LOOM_Mouse mouse;
    mouse.OnButtonEvent(0x100, 0x1);  // down
    mouse.OnButtonEvent(0x100, 0x2);  // up, in the same update
    EXPECT_TRUE(mouse.IsButtonDown(0, true));
    // The update after the events keeps the down for its frame...
    mouse.Update(0.02f);
    EXPECT_TRUE(mouse.IsButtonDown(0, true));
    // ...and the next one shows the up.
    mouse.Update(0.02f);
    EXPECT_TRUE(mouse.IsButtonUp(0, true));
    mouse.Update(0.02f);
    EXPECT_TRUE(mouse.IsButtonUp(0, false));

    // A double click holds the button at once; other codes and flags are ignored.
    mouse.OnButtonEvent(0x200, 0x4);
    EXPECT_TRUE(mouse.IsDoubleClick(1));
    EXPECT_TRUE(mouse.IsButtonDown(1, false));
    mouse.OnButtonEvent(0x400, 0x1);
    mouse.OnButtonEvent(0x100, 0x8);
    EXPECT_TRUE(mouse.IsButtonUp(0, false));
    mouse.OnButtonUp(0x100A);
    EXPECT_FALSE(mouse.IsDoubleClick(1));
    EXPECT_TRUE(mouse.IsButtonUp(1, true));
    mouse.OnButtonDown(0x100D);
    EXPECT_TRUE(mouse.IsButtonDown(0, true));
}

}  // namespace
