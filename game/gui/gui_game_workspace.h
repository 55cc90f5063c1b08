#pragma once
// The game's scene-view dialog: one at a time, reachable while it lives,
// with a flag that says it is being closed. Every key down and up goes to
// the cut-scene runner's key filter first, which may consume it.
//
//     if (Game::GameWorkspace* workspace = Game::GameWorkspace::Instance()) ...
#include "game/game_api.h"
#include "ui/dialog.h"

namespace Game {

class GAME_API GameWorkspace : public xUi::eDialog {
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

private:
    bool closing_ = false;
};

}  // namespace Game
