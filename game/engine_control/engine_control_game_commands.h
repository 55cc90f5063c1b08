#pragma once
// The game's console commands (quitting, the flow's events, the session,
// the kingdoms' treasure, the localization, the state machine's dumps and
// a few test commands), entered into the console from one ordered table at
// start-up, and the two event helpers of the multiplayer lobby.
//
//     Game::RegisterGameCommands();                      // once, from RegisterAll
//     xConsole::ExecString("vhGetKingdomTreasure \"north\" \"money\"", nullptr);
//     Game::SendNewServerEvent(&data);                   // evNewServer with the data
#include <span>

#include "game/game_api.h"
#include "game/utility/utility_console_commands.h"

class eEventData;

namespace Game {

// The commands, in the order they are registered.
GAME_API std::span<const Utility::ConsoleCommand> GameCommands();
// Registers the commands in their order, and the treasure action in the
// user-action factory after "vhSelectCampaignMission"; later calls do
// nothing.
GAME_API void RegisterGameCommands();

// evNewServer (7000159) with the caller's data.
GAME_API void SendNewServerEvent(const eEventData* data);
// evSessionLobbyServer (7000161) with the caller's data.
GAME_API void SendSessionLobbyServerEvent(const eEventData* data);

// The AI debug flag the console sets ("vhaiShowDebugInfo"); false at start.
GAME_API bool AiShowDebugInfo();

}  // namespace Game
