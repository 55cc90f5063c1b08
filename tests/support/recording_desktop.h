#pragma once
// A desktop that notes every input event routed to it (and each game-pad
// axis event 12049) and answers the input queries from fields a test sets;
// installed as the ui's root dialog while it lives.
//
//     xTest::eRecordingDesktop desktop;
//     ... // devices polled
//     EXPECT_EQ(desktop.seen.at(0).code, 0x1Eu);
#include <vector>

#include "base/event.h"
#include "ui/desktop.h"
#include "ui/input_event.h"
#include "ui/ui_frame.h"

namespace xTest {

class eRecordingDesktop : public xUi::eDesktop, public eEventable {
public:
    // How it was routed: 'k' key, 'm' mouse, 's' scroll, 'a' axis (12049).
    struct eSeen {
        char route;
        uint32_t type;
        uint16_t flags;
        uint32_t code;
        uint32_t shiftState;
        int first;
        int second;
        bool operator==(const eSeen&) const = default;
    };

    eRecordingDesktop()
    {
        xUi::InstallDesktop(this);
        SetHandler(xUi::xInput::kEventGamepadAxis);
    }
    ~eRecordingDesktop() override
    {
        RemoveHandlers();
        xUi::InstallDesktop(nullptr);
    }

    uint32_t ShiftState() const override { return shift; }
    bool KeyPressed(uint8_t) const override { return false; }
    ePoint2Generic<int> MousePosition() const override { return position; }
    uint32_t MouseButtons() const override { return buttons; }
    Vec2 GamepadLeftStickPosition(int pad) const override { return Vec2(float(pad), 1); }
    Vec2 GamepadRightStickPosition(int pad) const override { return Vec2(float(pad), 2); }
    Vec2 GamepadTriggerValues(int pad) const override { return Vec2(float(pad), 3); }

    void OnKeyInput(xUi::xInput::eEvent& event) override { Note('k', event); }
    void OnMouseInput(xUi::xInput::eEvent& event) override { Note('m', event); }
    void OnScrollInput(xUi::xInput::eEvent& event) override { Note('s', event); }
    void HandleEvent(eEvent& event) override
    {
        const auto* data = static_cast<const xUi::xInput::eGamepadAxisData*>(event.Data());
        seen.push_back({'a', xUi::xInput::kGamepadAxis, 0, data->code, 0, data->pad, 0});
    }

    // The events seen since the last call.
    std::vector<eSeen> Take()
    {
        std::vector<eSeen> taken;
        taken.swap(seen);
        return taken;
    }

    uint32_t shift = 0;
    ePoint2Generic<int> position;
    uint32_t buttons = 0;
    std::vector<eSeen> seen;

private:
    void Note(char route, const xUi::xInput::eEvent& event)
    {
        seen.push_back({route, event.type, event.flags, event.code, event.shiftState, event.first, event.second});
    }
};

}  // namespace xTest
