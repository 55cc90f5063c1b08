// The root container's children and transitions.
#include "game/gamestates/gamestates_game_state_main.h"

#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_init_engine.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "game/gamestates/gamestates_state_helpers.h"

namespace GameStates {

GameStateMain::GameStateMain(const string& name) : StateContainer(name)
{
    const string path = GetStateFullName(*this);
    auto* initEngine = new GameStateInitEngine(path);
    auto* mainMenu = new GameStateMainMenu(path);
    AddState(initEngine);
    AddState(mainMenu);
    RegisterTransition(nullptr, evStartup, "evStartup", initEngine);
    RegisterTransition(initEngine, evBackToMainMenu, "evBackToMainMenu", mainMenu);
}

}  // namespace GameStates
