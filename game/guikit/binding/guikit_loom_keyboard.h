#pragma once
// The GUI's keyboard driver over the engine's keyboard: each update takes
// the modifiers, ages the key states, marks the keys the device pressed or
// let go since the last update and produces the repeat key's text
// (at once, then each time more than the repeat delay has gathered).
// Without an engine keyboard it reports so (once until one is there again)
// and acts as a keyboard with every key up.
//
//     Game::GUI_LOOM_Keyboard& keys = Game::GUI_LOOM_Keyboard::Instance();
//     keys.Update(dt);
//     if (keys.GetKeyPressed(0x39)) ...     // space down at this moment
#include "game/game_api.h"

namespace xHid {
class eKeyboard;
}
#include "game/guikit/guikit_keyboard_interface.h"

namespace Game {

class GAME_API GUI_LOOM_Keyboard : public GUI::KeyboardInterface {
public:
    // The game's driver (made on first use by the GUI's start-up).
    static GUI_LOOM_Keyboard& Instance();

    // Every key up; repeat delay and timer 0.3 s.
    GUI_LOOM_Keyboard();

    bool Update(float dt) override;
    // Whether the engine keyboard holds the scan code down now.
    bool GetKeyPressed(int key) override;

    // Seconds since the repeat key last produced its text.
    float GetRepeatTimer() const { return repeatTimer_; }

protected:
    float repeatTimer_ = 0.3f;

private:
    // The engine keyboard; its absence is reported when it begins.
    const xHid::eKeyboard* Device();
    // After the ageing: marks the keys that went down or up on the device
    // since the last update.
    void TakeKeyTable(const xHid::eKeyboard& keyboard);
    bool missingReported_ = false;
    // The device's key table at the last update.
    std::array<bool, kKeyCount> deviceDown_{};
};

}  // namespace Game
