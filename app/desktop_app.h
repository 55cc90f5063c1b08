#pragma once
// The application's desktop ("desktop"), the ui's root dialog: it answers
// the input queries from the devices found last of each class (zero without
// one), keeps the hint and the debug manager on top, turns Print Screen into
// a screenshot, ends the program on the main window's close and runs the
// hot keys of the user properties stored with all three scene files
// (place 7), bound at 260 + command id, while "r_sk" is true.
//
//     xUi::eDialog* desktop = xUi::Dialog("desktop", nullptr);
//     xUi::InstallDesktop(desktop);
#include <cstdint>

#include "app/app_api.h"
#include "ui/desktop.h"

namespace xUi {

class APP_API eAppDesktop : public eDesktop {
public:
    // The first notification of the hot keys; a command's id adds to it.
    static constexpr int kHotKeyBase = 260;
    static constexpr int kHotKeyLast = 10260;
    // The Print Screen key's code.
    static constexpr uint32_t kPrintScreen = 0xB7;

    eAppDesktop() = default;
    ~eAppDesktop() override;

    // The screen's size, the debug manager and the hint (null when no class
    // has their name), then the hot keys.
    void Create() override;
    // 1 (the main window's close) sends the quit event 16; 260 to 10260 run
    // the command of the id (code - 260) while "r_sk" is true and end here
    // either way; other codes go to the base.
    void OnNotify(eNotifyInfo& info) override;
    // The hint, the debug manager, then an inserted "input_completter", to
    // the top, in that order.
    void OnInsertChild(eDialog* child) override;

    uint32_t ShiftState() const override;
    bool KeyPressed(uint8_t code) const override;
    ePoint2Generic<int> MousePosition() const override;
    uint32_t MouseButtons() const override;
    Vec2 GamepadLeftStickPosition(int pad) const override;
    Vec2 GamepadRightStickPosition(int pad) const override;
    Vec2 GamepadTriggerValues(int pad) const override;

    // Print Screen down or pressed twice: a screenshot of the current
    // application, the key consumed.
    bool PreProcessKeydown(xInput::eEvent& event) override;

    eDialog* Hint() const { return hint_; }
    eDialog* DebugManager() const { return debugManager_; }

private:
    // The child when it is still one of this desktop's; null otherwise.
    eDialog* Child(eDialog* dialog) const;

    eDialog* hint_ = nullptr;
    eDialog* debugManager_ = nullptr;
    bool inserting_ = false;
};

}  // namespace xUi
