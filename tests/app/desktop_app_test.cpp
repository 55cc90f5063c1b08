// The application's desktop: the input queries answered from the devices
// added last, Print Screen, the main window's close, the user properties'
// hot keys under "r_sk", and the hint and debug manager kept on top.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/desktop_app.h"
#include "app/hid_devices.h"
#include "app/hid_keyboard.h"
#include "app/hid_mouse.h"
#include "app/test_application.h"
#include "app/user_property.h"
#include "base/event.h"
#include "base/global_module.h"
#include "support/setting_guard.h"
#include "ui/dialog_class.h"
#include "ui/input_event.h"
#include "ui/ui_frame.h"

namespace {

class eFakeKeyboard : public xHid::eKeyboard {
public:
    eFakeKeyboard(uint32_t shift, uint8_t held)
    {
        shiftState_ = shift;
        keys_[held] = 0x80;
    }
    bool Update(bool) override { return false; }
    const xHid::eDeviceInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "fake"; }
};

class eFakeMouse : public xHid::eMouse {
public:
    eFakeMouse(int x, int y, uint32_t buttons)
    {
        position_ = {x, y};
        buttons_ = buttons;
    }
    bool Update(bool) override { return false; }
    const xHid::eDeviceInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "fake"; }
};

// Counts the time-stamped screenshots.
class eShootingApp : public xTest::eTestApplication {
public:
    void ScreenShot() override { ++shots; }
    int shots = 0;
};

// The desktop made by name and installed while it lives; the devices go
// with it.
class AppDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        desktop.reset(static_cast<xUi::eAppDesktop*>(xUi::Dialog("desktop", nullptr)));
        ASSERT_NE(desktop, nullptr);
        xUi::InstallDesktop(desktop.get());
    }
    void TearDown() override
    {
        xUi::InstallDesktop(nullptr);
        GlobalDestroy("app");
    }
    void Key(uint16_t flags, uint32_t code)
    {
        xUi::xInput::eEvent event(xUi::xInput::kKey);
        event.flags = flags;
        event.code = code;
        event.Process();
    }

    std::unique_ptr<xUi::eAppDesktop> desktop;
};

TEST_F(AppDesktop, TheQueriesAnswerFromTheLastAddedDevicesAndZeroWithoutOne)
{
    EXPECT_EQ(desktop->ShiftState(), 0u);
    EXPECT_FALSE(desktop->KeyPressed(0x1E));
    EXPECT_EQ(desktop->MousePosition().x, 0);
    EXPECT_EQ(desktop->MousePosition().y, 0);
    EXPECT_EQ(desktop->MouseButtons(), 0u);
    for (const Vec2& zero : {desktop->GamepadLeftStickPosition(0), desktop->GamepadRightStickPosition(1),
                             desktop->GamepadTriggerValues(2)}) {
        EXPECT_EQ(zero.x, 0.0f);
        EXPECT_EQ(zero.y, 0.0f);
    }

    xHid::Add(new eFakeKeyboard(xUi::kShift, 0x10));
    xHid::Add(new eFakeKeyboard(xUi::kCtrl, 0x1E));
    xHid::Add(new eFakeMouse(3, 4, 0x100));
    xHid::Add(new eFakeMouse(5, 6, 0x200));
    EXPECT_EQ(xUi::ShiftState(), xUi::kCtrl);
    EXPECT_TRUE(desktop->KeyPressed(0x1E));
    EXPECT_FALSE(desktop->KeyPressed(0x10));
    EXPECT_EQ(xUi::MousePosition().x, 5);
    EXPECT_EQ(xUi::MousePosition().y, 6);
    EXPECT_EQ(xUi::MouseButtons(), 0x200u);
    // Events are stamped through the desktop.
    EXPECT_EQ(xUi::xInput::eEvent(xUi::xInput::kKey).shiftState, xUi::kCtrl);
}

TEST_F(AppDesktop, PrintScreenDownAndDoublePressShootItsReleaseDoesNot)
{
    eShootingApp app;
    Key(xUi::xInput::kDown, xUi::eAppDesktop::kPrintScreen);
    Key(xUi::xInput::kDoublePress, xUi::eAppDesktop::kPrintScreen);
    Key(xUi::xInput::kUp, xUi::eAppDesktop::kPrintScreen);
    EXPECT_EQ(app.shots, 2);
}

// Counts the quit events.
struct eQuitCount : eEventable {
    eQuitCount() { SetHandler(16); }
    ~eQuitCount() override { RemoveHandlers(); }
    void HandleEvent(eEvent&) override { ++quits; }
    int quits = 0;
};

TEST_F(AppDesktop, TheMainWindowsCloseEndsTheProgramOnceAndNoOtherNotificationDoes)
{
    eQuitCount counted;
    desktop->SelfNotify(2, nullptr);
    EXPECT_EQ(counted.quits, 0);
    desktop->SelfNotify(1, nullptr);
    EXPECT_EQ(counted.quits, 1);
}

// A property that notes the commands processed.
class eNotedProperty : public xUserProperty::eUserProperty {
public:
    using eUserProperty::eUserProperty;
    void Process(int command) override { processed.push_back(command); }
    std::vector<int> processed;
};

TEST(AppDesktopHotKeys, RunUnderTheSettingOnlyAndOnlyForPropertiesOfAllThreePlaces)
{
    int ran = 0;
    eNotedProperty everywhere(xUserProperty::UPT_SETTINGS(), "test_hot/keys", 7);
    everywhere.AddCommand([&ran] { ++ran; }, 0x20);
    eNotedProperty mapOnly(xUserProperty::UPT_SETTINGS(), "test_hot/map", 1);
    mapOnly.AddCommand([&ran] { ran += 100; }, 0x21);
    const int id = everywhere.Commands()[0].id;

    std::unique_ptr<xUi::eDialog> made(xUi::Dialog("desktop", nullptr));
    auto* desktop = static_cast<xUi::eAppDesktop*>(made.get());
    xUi::InstallDesktop(desktop);
    int code = 0;
    xUi::eDialog* target = nullptr;
    EXPECT_TRUE(desktop->Bound(0x20, &code, &target));
    EXPECT_EQ(code, xUi::eAppDesktop::kHotKeyBase + id);
    EXPECT_FALSE(desktop->Bound(0x21, &code, &target));

    for (const bool on : {false, true}) {
        xTest::eSetting<bool> setting("r_sk", on);
        xUi::xInput::eEvent event(xUi::xInput::kKey);
        event.flags = xUi::xInput::kDown;
        event.code = 0x20;
        event.Process();
        EXPECT_EQ(ran, on ? 1 : 0);
        EXPECT_EQ(everywhere.processed, on ? std::vector<int>{id} : std::vector<int>{});
    }
    xUi::InstallDesktop(nullptr);
}

xUi::eDialog* MakePlain() { return new xUi::eDialog; }

// The dialog classes of other libraries, registered while it lives.
struct eOtherDialogs {
    const xUi::eDialogClass hint{"hint", &MakePlain};
    const xUi::eDialogClass debugManager{"debug_manager", &MakePlain};
    const xUi::eDialogClass completer{"input_completter", &MakePlain};
    const xUi::eDialogClass plain{"test_plain", &MakePlain};
};

class AppDesktopOnTop : public AppDesktop {
protected:
    void SetUp() override
    {
        others = std::make_unique<eOtherDialogs>();
        AppDesktop::SetUp();
    }
    void TearDown() override
    {
        AppDesktop::TearDown();
        desktop.reset();
        others.reset();
    }
    std::unique_ptr<eOtherDialogs> others;
};

TEST_F(AppDesktop, WithoutHintAndDebugManagerClassesTheirPlacesStayEmpty)
{
    EXPECT_EQ(desktop->Hint(), nullptr);
    EXPECT_EQ(desktop->DebugManager(), nullptr);
    EXPECT_EQ(desktop->Width(), 1024);
    xUi::eDialog* child = new xUi::eDialog;
    desktop->InsertChild(child);
    EXPECT_EQ(desktop->Children().back(), child);
}

TEST_F(AppDesktopOnTop, TheCompleterGoesAboveHintAndDebugManagerUntilTheNextInsert)
{
    ASSERT_NE(desktop->Hint(), nullptr);
    ASSERT_NE(desktop->DebugManager(), nullptr);
    auto top = [this](size_t fromTop) { return desktop->Children()[desktop->Children().size() - 1 - fromTop]; };
    xUi::eDialog* completer = xUi::Dialog("input_completter", desktop.get());
    EXPECT_EQ(top(0), completer);
    EXPECT_EQ(top(1), desktop->DebugManager());
    EXPECT_EQ(top(2), desktop->Hint());
    xUi::eDialog* plain = xUi::Dialog("test_plain", desktop.get());
    EXPECT_EQ(top(0), desktop->DebugManager());
    EXPECT_EQ(top(1), desktop->Hint());
    EXPECT_EQ(top(2), plain);
}

}  // namespace
