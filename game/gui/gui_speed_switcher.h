#pragma once
// The main game window's game-speed switcher: the speed it set last, asked
// of the scene's quant control under the switcher's own id.
//
//     window->Speed().SetSpeed(20.0f);   // stored, the change begun
//     window->Speed().Restore();         // the stored speed again
#include "game/game_api.h"

namespace Game::Ui {

class GAME_API SpeedSwitcher {
public:
    // Stores the speed and begins the scene's change to it.
    void SetSpeed(float speed);
    // The stored speed again when it is above 0.
    void Restore();
    float Stored() const { return stored_; }

private:
    float stored_ = 1.0f;
};

}  // namespace Game::Ui
