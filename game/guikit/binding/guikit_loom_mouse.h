#pragma once
// The GUI's mouse driver over the engine's mouse: each update takes the
// device's position (moving it by the left stick of a connected game pad
// while the mouse stands still), ages the button states, takes the
// movement and the wheel. The first update sets the position without a
// movement.
//
//     Game::GUI_LOOM_Mouse& mouse = Game::GUI_LOOM_Mouse::Instance();
//     mouse.CenterCursor();                 // no engine mouse: the screen's centre
//     mouse.Update(dt);
//     GUI::Point at = mouse.GetPosition();
#include <array>
#include <climits>

#include "base/point2.h"
#include "game/game_api.h"
#include "game/guikit/guikit_mouse_interface.h"

namespace xHid {
class eGamepad;
}

namespace Game {

class GAME_API GUI_LOOM_Mouse : public GUI::MouseInterface {
public:
    // Pixels per second of a full stick deflection.
    static constexpr float kStickSpeed = 700.0f;

    // The game's driver (made on first use by the GUI's start-up).
    static GUI_LOOM_Mouse& Instance();

    // Position not yet known, buttons up, no wheel, no movement.
    GUI_LOOM_Mouse();

    bool Update(float dt) override;

    // The engine mouse (when there is one) and its pointer moved there; the
    // point is kept as the last move either way.
    void SetCursorPosition(const GUI::Point& point);
    // The screen's centre (halves truncated) becomes the device position.
    void CenterCursor();
    // A button's new state (4: a double click, held); one that comes while
    // the last change is unaged waits for the next update.
    void SetButtonState(int button, int state);
    // Flags bit 2 a double click, bit 0 down, bit 1 up; code 0x100 the
    // left button, 0x200 the right one.
    void OnButtonEvent(int code, int flags);
    // Codes 0x1009/0x100D the left button, 0x100A/0x100E the right one.
    void OnButtonDown(int code);
    void OnButtonUp(int code);
    void SetWheel(int value) { wheelAccumulator_ = value; }

    // GetPosition as an engine point, for the game's picks in the world.
    ePoint2Generic<int> GetEnginePosition() const
    {
        const GUI::Point at = GetPosition();
        return {at.x, at.y};
    }
    // Where SetCursorPosition last moved the pointer (also without a window).
    GUI::Point GetLastCursorMove() const { return lastCursorMove_; }
    GUI::Point GetLastDevicePosition() const { return lastDevicePosition_; }
    GUI::Point GetPreviousDevicePosition() const { return previousDevicePosition_; }

private:
    void Transition(int button, int state);
    void DownUp(int code, int state);

    int wheelAccumulator_ = 0;
    float cursorX_ = -2147483648.0f;
    float cursorY_ = -2147483648.0f;
    GUI::Point lastDevicePosition_{INT_MIN, INT_MIN};
    GUI::Point previousDevicePosition_{0, 0};
    std::array<bool, kButtonCount> eventThisFrame_{};
    std::array<int, kButtonCount> pendingState_{1, 1, 1};
    GUI::Point lastCursorMove_{INT_MIN, INT_MIN};
};

// The engine's game pad registered last, or null.
GAME_API xHid::eGamepad* FindGamepadDevice();

}  // namespace Game
