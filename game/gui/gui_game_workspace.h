#pragma once
// The game's scene-view dialog: one at a time, reachable while it lives,
// with a flag that says it is being closed.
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

private:
    bool closing_ = false;
};

}  // namespace Game
