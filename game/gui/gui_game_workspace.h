#pragma once
// The game's scene-view dialog: one at a time, reachable while it lives,
// with a flag that says it is being closed. Every key down and up goes to
// the cut-scene runner's key filter first, which may consume it; every key,
// mouse and wheel event then goes to the GUI as its input event. Engine
// event 18 (a bool) unblocks the GUI's input when true and blocks it when
// false.
//
//     if (Game::GameWorkspace* workspace = Game::GameWorkspace::Instance()) ...
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"
#include "game/guikit/guikit_input_event.h"
#include "ui/dialog.h"

namespace Game {

class GAME_API GameWorkspace : public xUi::eDialog, public eEventable {
public:
    // The instance from now on.
    explicit GameWorkspace(xUi::eDialog* parent = nullptr);
    // No instance any more.
    ~GameWorkspace() override;

    // The one that lives, or null.
    static GameWorkspace* Instance();
    // True once its closing has begun.
    bool Closing() const { return closing_; }
    void Closing(bool closing) { closing_ = closing; }

    // True when the cut-scene runner consumed the key; else the base's.
    bool OnKeyDown(const xUi::xInput::eEvent& event) override;
    bool OnKeyUp(const xUi::xInput::eEvent& event) override;
    // Mouse buttons, moves and the wheel to the GUI.
    bool OnMouse(const xUi::xInput::eEvent& event) override;
    void OnScroll(int notches) override;
    void HandleEvent(eEvent& event) override;

    // The GUI's record of a ui event: the flags' bits 0-2 kept, bits 3 and
    // 4 swapped; kind 1 for keys, 2 for the mouse, at the position given.
    static GUI::InputEvent ToGuiEvent(const xUi::xInput::eEvent& event, uint32_t kind, const GUI::Point& position);

private:
    bool closing_ = false;
};

}  // namespace Game
