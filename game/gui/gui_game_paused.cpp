// The game-paused flag.
#include "game/gui/gui_game_paused.h"

namespace Game::Ui {

bool g_gamePaused = false;

}  // namespace Game::Ui
