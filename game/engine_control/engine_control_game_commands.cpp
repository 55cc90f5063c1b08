// The game commands' one ordered registration table.
#include "game/engine_control/engine_control_game_commands.h"

#include <cstddef>
#include <string_view>

#include "game/engine_control/engine_control_set_kingdom_treasure_user_action.h"
#include "game/engine_control/internal/engine_control_command.h"
#include "game/engine_control/internal/engine_control_game_command_bodies.h"
#include "game/gamestates/gamestates_events.h"

namespace Game {
namespace {

using namespace EngineControl;
using namespace GameStates;

// Rows are registered from top to bottom, with the treasure action entering the user-action
// factory between two of them. A row added or removed above "vhSetKingdomTreasure" therefore needs
// kBeforeTreasureAction changed with it; rows below it can change freely. Names must be distinct
// but bodies need not be: "vhevOpenMainMenu" and "vhevBackToMainMenu" both send evBackToMainMenu,
// and "vhNATDetect" and "vhVersion" share Nothing.
constexpr Utility::ConsoleCommand kCommands[] = {
    {"quit", &MakeCommand<&SendEvent<evQuit>>},
    {"vhNATDetect", &MakeCommand<&Nothing>},
    {"vhDumpSelRenderInfo", &MakeCommand<&DumpSelRenderInfo>},
    {"vhMemoryStat", &MakeCommand<&MemoryStat>},
    {"vhAdvisorTest", &MakeCommand<&AdvisorTest>},
    {"vhAdvisorTestEnd", &MakeCommand<&AdvisorTestEnd>},
    {"vhBeginCastSpell", &MakeCommand<&BeginCastSpell>},
    {"vhEndCastSpell", &MakeCommand<&EndCastSpell>},
    {"vhForceUnlockUiCursor", &MakeCommand<&ForceUnlockUiCursor>},
    {"vhDumpUiCursorLocks", &MakeCommand<&DumpUiCursorLocks>},
    {"vhShowTestVideo", &MakeCommand<&ShowTestVideo>},
    {"vhDumpStateManager", &MakeCommand<&DumpStateManager>},
    {"vhDumpStateManagerXGML", &MakeCommand<&DumpStateManagerXGML>},
    {"vhDumpGameState", &MakeCommand<&DumpGameState>},
    {"vhLoadLevel", &MakeCommand<&LoadLevel>},
    {"vhaiShowDebugInfo", &MakeCommand<&ShowAiDebugInfo>},
    {"vhVersion", &MakeCommand<&Nothing>},
    {"vhevBack", &MakeCommand<&Back>},
    {"vhevMultiplayer", &MakeCommand<&SendEvent<evMultiplayer>>},
    {"vhevLanGame", &MakeCommand<&SendEvent<evLanGame>>},
    {"vhevOnlineGame", &MakeCommand<&SendEvent<evOnlineGame>>},
    {"vhevNewServer", &MakeCommand<&SendEvent<evNewServer>>},
    {"vhevSessionLobbyServer", &MakeCommand<&SessionLobbyServer>},
    {"vhevStartMultiplayerGame", &MakeCommand<&SendEvent<evStartMultiplayerGame>>},
    {"vhevWaitUsers", &MakeCommand<&SendEvent<evWaitUsers>>},
    {"vhevOpenMainMenu", &MakeCommand<&SendEvent<evBackToMainMenu>>},
    {"vhevBackToMainMenu", &MakeCommand<&SendEvent<evBackToMainMenu>>},
    {"vhevDone", &MakeCommand<&SendEvent<evDone>>},
    {"vhSay", &MakeCommand<&Say>},
    {"vhRefreshSessions", &MakeCommand<&RefreshSessions>},
    {"vhSelectKingdom", &MakeCommand<&SelectKingdom>},
    {"vhClientReadyToStartGame", &MakeCommand<&ClientReadyToStartGame>},
    {"vhStartMultiplayerGame", &MakeCommand<&StartMultiplayerGame>},
    {"vhPauseMultiplayerGame", &MakeCommand<&PauseMultiplayerGame>},
    {"vhCampaign", &MakeCommand<&SendEvent<evCampaign>>},
    {"vhSelectCampaignMission", &MakeCommand<&SendEvent<evSelectCampaignMission>>},
    // The treasure action enters the user-action factory here.
    {"vhSetKingdomTreasure", &MakeCommand<&SetKingdomTreasure>},
    {"vhSetKingdomGold", &MakeCommand<&SetKingdomGold>},
    {"vhSetPlayerGold", &MakeCommand<&SetPlayerGold>},
    {"vhGetKingdomTreasure", &MakeCommand<&GetKingdomTreasure>},
    {"vhReloadLocalization", &MakeCommand<&ReloadLocalization>},
    {"vhCompileLocalization", &MakeCommand<&CompileLocalization>},
    {"vhExecuteGUIAction", &MakeCommand<&ExecuteGUIAction>},
};

// The rows before the treasure action's entry.
constexpr size_t kBeforeTreasureAction = 36;
// Ties the count to the table at compile time: with 36 rows before the action, index 35 has to be
// "vhSelectCampaignMission". Inserting a row above it moves that name to index 36 and stops the
// build until the count is raised. The string_view makes this a comparison of the text and not of
// pointers.
static_assert(std::string_view(kCommands[kBeforeTreasureAction - 1].name) == "vhSelectCampaignMission");

}  // namespace

// A view of the static table, valid for the whole run. Every row here has a body, for the treasure
// action has no row of its own, only its place between two rows.
std::span<const Utility::ConsoleCommand> GameCommands() { return kCommands; }

void RegisterGameCommands()
{
    // The initializer of this static runs on the first call alone, and a second thread arriving
    // meanwhile waits for it; later calls find it set and fall through.
    static const bool registered = [] {
        const std::span<const Utility::ConsoleCommand> all(kCommands);
        // The first 36 rows, from "quit" to "vhSelectCampaignMission".
        Utility::RegisterConsoleCommands(all.first(kBeforeTreasureAction));
        // Peers rebuild the console's treasure orders from this name; it
        // leaves the factory at exit.
        static const UserActionRegistrator<xConsole::SetKingdomTreasureUserAction> treasure(
            "SetKingdomTreasureUserAction");
        // The remaining rows, from index 36, "vhSetKingdomTreasure", to the end. Both parts use
        // the same constant, so no row is left out or entered twice.
        Utility::RegisterConsoleCommands(all.subspan(kBeforeTreasureAction));
        return true;
    }();
    (void)registered;
}

}  // namespace Game
