// The main menu state.
#include "game/gamestates/gamestates_main_menu.h"

namespace GameStates {

bool GameStateMainMenu::ReceiveEvent(eEvent& /*event*/) { return false; }

void GameStateMainMenu::SubscribeEvents(EventSubscription& /*subscription*/) {}

}  // namespace GameStates
