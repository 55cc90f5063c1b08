#pragma once
// The game's own message box inside a match, the logic window "GAME_MSG".
// While it is open the mission commands that present something wait.
//
//     Game::Ui::Q4MessageBox box;          // registers "GAME_MSG"
//     box.Open(GUI::kMessageBoxLayer, 0);
//     if (Game::Ui::IsGameMessageBoxOpen()) ...
#include "game/game_api.h"
#include "game/guikit/guikit_logic_window.h"

namespace Game::Ui {

class GAME_API Q4MessageBox : public GUI::LogicWindow {
public:
    static constexpr const char* kWindowName = "GAME_MSG";
    Q4MessageBox() : LogicWindow(kWindowName) {}
};

// Whether the window "GAME_MSG" exists and is open; asking reports nothing.
GAME_API bool IsGameMessageBoxOpen();

}  // namespace Game::Ui
