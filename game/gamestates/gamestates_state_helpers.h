#pragma once
// What the game states share: the names by which a tree item is known in
// lines and texts, the lines a leaf writes when entered and left, and the
// standard answer to the console's request to load a level.
//
//     GameStates::GetStateClassName(level);   // "GameStateLevel"
//     GameStates::GetStateFullName(level);    // ".\GameStateMain\GameStateSingleGame\GameStateLevel"
//     bool ReceiveEvent(eEvent& event) override   // a state that loads on request
//     {
//         if (event == 7000195) GameStates::OnConsoleLoadLevel(event);
//         return false;
//     }
#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"

namespace GameStates {

class IStateTreeItem;

// The item's class name without its namespaces; empty when the type
// information gives none.
GAME_API string GetStateClassName(const IStateTreeItem& item);
// The item's name, "\" and its class name.
GAME_API string GetStateFullName(const IStateTreeItem& item);

// The console line "<full name> activated on \"<event name>\"".
GAME_API void WriteActivationLine(const IStateTreeItem& item, const eEvent& event);
// The console line "<full name> deactivated".
GAME_API void WriteDeactivationLine(const IStateTreeItem& item);

// Loads the level the request names (a LevelNames, map then mission) at
// once, closing the current scene. Without names the assertion "data" is
// reported and nothing is loaded; a level whose files are broken is
// reported, and the scene is closed.
GAME_API void OnConsoleLoadLevel(const eEvent& event);

}  // namespace GameStates
