#pragma once
// What each game console command does once its arguments converted, by
// theme: the flow's events, the session, the treasure, the player and the
// interface. The registration table makes each a command
// (engine_control_command.h).
#include <cstdint>

#include "base/event.h"
#include "base/string.h"

namespace Game {
class Player;
}

namespace Game::EngineControl {

// The player the player manager holds as current: its 1-based index n is
// at least 1 and entry n - 1 exists; null otherwise.
Player* CurrentPlayer();

// Events with no data.
template <uint32_t Id>
void SendEvent()
{
    eEvent(Id).Send();
}

// The flow (engine_control_state_commands.cpp).
void DumpStateManager(const string& path);
void DumpStateManagerXGML(const string& path);
void DumpGameState();
void LoadLevel(const string& map, const string& mission);
void Back(const string& text);

// The session (engine_control_session_commands.cpp).
void SessionLobbyServer(const string& first, const string& second, const string& third, int value);
void Say(const string& text);
void RefreshSessions();
void SelectKingdom(const string& name);
void ClientReadyToStartGame();
void StartMultiplayerGame();
void PauseMultiplayerGame(bool pause);

// The treasure (engine_control_treasure_commands.cpp).
void SetKingdomTreasure(const string& kingdom, const string& treasure, float amount);
void SetKingdomGold(const string& kingdom, float amount);
void SetPlayerGold(float amount);
void GetKingdomTreasure(const string& kingdom, const string& treasure);

// The player (engine_control_player_commands.cpp).
void AdvisorTest(const string& text);
void AdvisorTestEnd();
void BeginCastSpell(const string& spell);
void EndCastSpell();

// The interface and the tools (engine_control_ui_commands.cpp).
void Nothing();
void MemoryStat();
void ForceUnlockUiCursor();
void DumpUiCursorLocks();
void ShowTestVideo(const string& video);
void ShowAiDebugInfo(bool show);
void ReloadLocalization();
void CompileLocalization();
void ExecuteGUIAction(const string& name);

// The selected entity's drawing state (engine_control_sel_render_info.cpp).
void DumpSelRenderInfo();

}  // namespace Game::EngineControl
