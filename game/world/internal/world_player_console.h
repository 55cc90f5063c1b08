#pragma once
// The players' console commands: "q4CreatePlayer" (player name, kingdom
// name), "q4SetCurrentPlayer" (player name) and "q4GetCurrentPlayer".
#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game::PlayerConsole {

GAME_API xScript::eAtom* MakeCreatePlayerCommand();
GAME_API xScript::eAtom* MakeSetCurrentPlayerCommand();
GAME_API xScript::eAtom* MakeGetCurrentPlayerCommand();

}  // namespace Game::PlayerConsole
