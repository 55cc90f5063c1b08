// The application's desktop: its children on top, its keys and the input
// queries answered from the devices.
#include "app/desktop_app.h"

#include <algorithm>

#include "app/application.h"
#include "app/hid_devices.h"
#include "app/hid_gamepad.h"
#include "app/hid_keyboard.h"
#include "app/hid_mouse.h"
#include "app/internal/app_settings.h"
#include "app/user_property.h"
#include "base/event.h"
#include "ui/dialog_class.h"
#include "ui/input_event.h"

namespace xUi {

namespace {

// Hot keys are those of the properties stored with all three scene files.
constexpr uint32_t kHotKeyPlace = 7;
// The main window's close button (its notification) and the quit event.
constexpr int kNotifyMainWindowClose = 1;
constexpr uint32_t kEventQuit = 16;

}  // namespace

eAppDesktop::~eAppDesktop() = default;

void eAppDesktop::Create()
{
    eDesktop::Create();
    // Each field stays null until its call returns, so an insertion during these calls raises only
    // what is already stored.
    debugManager_ = Dialog("debug_manager", this);
    hint_ = Dialog("hint", this);
    // The base passed here must match the one OnNotify subtracts: command 5 arrives as code 265,
    // and 265 - 260 gives 5 again.
    xUserProperty::Walk(xUserProperty::UPT_ALL(), kHotKeyPlace, xUserProperty::ePBind(this, kHotKeyBase));
}

void eAppDesktop::OnNotify(eNotifyInfo& info)
{
    // The main window asks the ui whether to close; with no window above the
    // desktop to ask the player, the program ends as without a desktop.
    if (info.code == kNotifyMainWindowClose) {
        ::eEvent(kEventQuit).Send();
        return;
    }
    // Both ends belong to the hot keys: 260 is command 0 and 10260 is command 10000, while 259 and
    // 10261 go to the base.
    if (info.code < kHotKeyBase || info.code > kHotKeyLast) {
        eDesktop::OnNotify(info);
        return;
    }
    // The setting is read at each notification, so changing it needs no new binding.
    if (xApp::xInternal::hotKeysOnDesktopOnly.Value())
        xUserProperty::Walk(xUserProperty::UPT_ALL(), kHotKeyPlace, xUserProperty::ePCommand(info.code - kHotKeyBase));
}

// Compares addresses in the child list and does not read through the pointer, so it can be asked
// about a dialog that has since been destroyed. Null gives null.
eDialog* eAppDesktop::Child(eDialog* dialog) const
{
    const auto& children = Children();
    return dialog != nullptr && std::find(children.begin(), children.end(), dialog) != children.end() ? dialog
                                                                                                       : nullptr;
}

void eAppDesktop::OnInsertChild(eDialog* child)
{
    eDesktop::OnInsertChild(child);
    // A BringTop that inserts the child again would come back here and recurse without end. The
    // base call stands before this test, so the base still hears of nested insertions.
    if (inserting_)
        return;
    inserting_ = true;
    // Each later BringTop goes above the earlier ones, so the debug manager ends over the hint,
    // and an ordinary new child ends below both.
    if (eDialog* hint = Child(hint_))
        BringTop(hint);
    if (eDialog* debugManager = Child(debugManager_))
        BringTop(debugManager);
    // Tests the child just inserted, so a completter already present is not raised again when
    // another dialog arrives.
    if (child->Name() == "input_completter")
        BringTop(child);
    inserting_ = false;
}

uint32_t eAppDesktop::ShiftState() const
{
    // Looked up at each call and not stored, because the device list can change and delete its
    // devices. FindDevice remembers its answer until then, which keeps repeated queries cheap.
    const xHid::eKeyboard* keyboard = xHid::FindDevice<xHid::eKeyboard>();
    return keyboard != nullptr ? keyboard->ShiftState() : 0;
}

bool eAppDesktop::KeyPressed(uint8_t code) const
{
    const xHid::eKeyboard* keyboard = xHid::FindDevice<xHid::eKeyboard>();
    return keyboard != nullptr && keyboard->Pressed(code);
}

ePoint2Generic<int> eAppDesktop::MousePosition() const
{
    const xHid::eMouse* mouse = xHid::FindDevice<xHid::eMouse>();
    // Without a mouse the answer is (0, 0), which a caller can't tell from a real position there.
    return mouse != nullptr ? mouse->Position() : ePoint2Generic<int>{};
}

uint32_t eAppDesktop::MouseButtons() const
{
    const xHid::eMouse* mouse = xHid::FindDevice<xHid::eMouse>();
    return mouse != nullptr ? mouse->ButtonsState() : 0;
}

Vec2 eAppDesktop::GamepadLeftStickPosition(int pad) const
{
    const xHid::eGamepad* gamepad = xHid::FindDevice<xHid::eGamepad>();
    // The pad number goes to the device as given; no range is checked here.
    return gamepad != nullptr ? gamepad->LeftStickPosition(pad) : Vec2(0, 0);
}

Vec2 eAppDesktop::GamepadRightStickPosition(int pad) const
{
    const xHid::eGamepad* gamepad = xHid::FindDevice<xHid::eGamepad>();
    return gamepad != nullptr ? gamepad->RightStickPosition(pad) : Vec2(0, 0);
}

Vec2 eAppDesktop::GamepadTriggerValues(int pad) const
{
    const xHid::eGamepad* gamepad = xHid::FindDevice<xHid::eGamepad>();
    return gamepad != nullptr ? gamepad->ShoulderValues(pad) : Vec2(0, 0);
}

bool eAppDesktop::PreProcessKeydown(xInput::eEvent& event)
{
    if ((event.flags & (xInput::kDown | xInput::kDoublePress)) != 0 && event.code == kPrintScreen) {
        // Without a current application no picture is taken, but the key still counts as handled.
        if (xApp::eApplication::current != nullptr)
            xApp::eApplication::current->ScreenShot();
        return true;
    }
    return eDesktop::PreProcessKeydown(event);
}

}  // namespace xUi
