// The console commands of the game flow: the state manager's dumps (into
// the profile folder only), the level load and the back request.
#include <fstream>
#include <optional>

#include "base/console.h"
#include "base/event_value.h"
#include "game/engine_control/engine_control_back_request.h"
#include "game/engine_control/engine_control_game_commands.h"
#include "game/engine_control/internal/engine_control_console_path.h"
#include "game/engine_control/internal/engine_control_game_command_bodies.h"
#include "game/engine_control/internal/engine_control_game_where.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_level_names.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/gui/gui_minimap.h"

namespace Game::EngineControl {
namespace {

// Writes the state manager's information to files, prints the active state's name, and turns
// requests for a level, a new server or a session lobby into events. Both file dumps first pass
// their name through ConsoleOutputPath, which has already warned when it gives no path; later
// failures are reported by CannotCreate. Manager() is asked afresh by each command that needs it,
// and its result is tested for null before use.
constexpr uint32_t kConsoleLoadLevel = 7000195;
constexpr int kStreamWarningLevel = 2;

GameStates::StateManager* Manager() { return Application::Instance().GetStateManager(); }

void CannotCreate(const string& path)
{
    xDebug::Warning(kStreamWarningLevel, kGameCommandsWhere, "Can't create stream " + path);
}

}  // namespace

void DumpStateManager(const string& path)
{
    // The name is taken relative to the profile folder: "dumps/a.txt" lands beneath it, while
    // "../a.txt", "/a.txt" and "c:a.txt" give no path.
    const std::optional<string> file = ConsoleOutputPath(path);
    if (!file)
        return;
    std::ofstream stream(*file, std::ios::out | std::ios::trunc);
    if (!stream) {
        CannotCreate(path);
        return;
    }
    // The file is already truncated by now, so without a manager it is left empty.
    if (GameStates::StateManager* manager = Manager())
        manager->DumpInfo(stream, true);
}

void DumpStateManagerXGML(const string& path)
{
    const std::optional<string> file = ConsoleOutputPath(path);
    if (!file)
        return;
    GameStates::StateManager* manager = Manager();
    // The null test comes first so that SaveAsXGML is not called through a null pointer; both
    // cases share one warning.
    if (manager == nullptr || !manager->SaveAsXGML(*file))
        CannotCreate(path);
}

void DumpGameState()
{
    string name;
    if (GameStates::StateManager* manager = Manager())
        manager->GetActiveStateName(name);
    // Without a manager the name is still empty and the line ends after the equals sign.
    xConsole::eWriter(0) << "manager->GetActiveStateName()=" << name << xConsole::endl;
}

void LoadLevel(const string& map, const string& mission)
{
    // The result is dropped: the call is made for what Instance() itself does, before the events
    // go out.
    Minimap::Instance();
    // Sent ahead of the load request; keep this order.
    eEvent(GameStates::evGameModeReset).Send();
    GameStates::LevelNames names{map, mission};
    eEventValue<GameStates::LevelNames> data(&names);
    eEvent(kConsoleLoadLevel, &data).Send();
}

void Back(const string& text) { RequestBack(text); }

}  // namespace Game::EngineControl

namespace Game {

void SendNewServerEvent(const eEventData* data) { eEvent(GameStates::evNewServer, data).Send(); }

void SendSessionLobbyServerEvent(const eEventData* data) { eEvent(GameStates::evSessionLobbyServer, data).Send(); }

}  // namespace Game
