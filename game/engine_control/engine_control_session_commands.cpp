// The console commands of the multiplayer session.
#include "base/event_value.h"
#include "game/engine_control/engine_control_game_commands.h"
#include "game/engine_control/internal/engine_control_game_command_bodies.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"
#include "game/stdlib/stdlib_uid.h"
#include "game/world/world_multiplayer_game_options.h"

namespace Game::EngineControl {

// Passes the multiplayer session commands on: most are a single call into Multiplayer, while the
// lobby server command fills a session card, gives it a newly created id and sends it as an event
// through SendSessionLobbyServerEvent. The card, its event wrapper and the options for starting a
// game are locals handed over by address, so a receiver must not keep a pointer to them after the
// call.
void SessionLobbyServer(const string& first, const string& second, const string& third, int value)
{
    Multiplayer::GameSessionCard card;
    card.texts[0] = first;
    card.texts[1] = second;
    card.texts[2] = third;
    card.value = value;
    card.competitionRule = 0;
    // A session of its own, whatever card it was made like.
    StdLib::UID id;
    id.Create();
    card.guid = id.ToString();
    eEventValue<Multiplayer::GameSessionCard> data(&card);
    SendSessionLobbyServerEvent(&data);
}

void Say(const string& text) { Multiplayer::ChatMessage(text); }

void RefreshSessions() { Multiplayer::LobbyRefreshSessions(); }

void SelectKingdom(const string& name) { Multiplayer::SelectKingdom(name); }

void ClientReadyToStartGame() { Multiplayer::ClientReadyToStartGame(); }

void StartMultiplayerGame()
{
    // The command takes no operands, so the game starts with the options as their default
    // constructor leaves them.
    const MultiplayerGameOptions options;
    Multiplayer::StartMultiplayerGame(&options);
}

void PauseMultiplayerGame(bool pause) { Multiplayer::PauseGame(pause); }

}  // namespace Game::EngineControl
