// The multiplayer part's children and transitions.
#include "game/gamestates/gamestates_tree_multiplayer.h"

#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_front_end_states.h"
#include "game/gamestates/gamestates_multiplayer_states.h"
#include "game/gamestates/gamestates_tree_session.h"
#include "game/gamestates/internal/gamestates_tree_build.h"
#include "game/multiplayer/multiplayer_multiplayer.h"

namespace GameStates {
namespace {

using namespace TreeBuild;

// A child's place here is the number the rows use for it, so this order and the enum's below must
// change together. Every entry has the same pointer type, so a swapped pair still compiles and
// only sends transitions to the wrong state.
constexpr Maker kChildren[] = {
    Make<GameStateSelectMultiplayerType>,    Make<GameStateLanLobby>,
    Make<GameStateOnlineLobby>,              Make<GameStateOnlineStatistics>,
    Make<GameStateLanCreateServer>,          Make<GameStateOnlineCreateServer>,
    Make<GameStateLanSessionLobbyServer>,    Make<GameStateOnlineSessionLobbyServer>,
    Make<GameStateLanSessionLobbyClient>,    Make<GameStateOnlineSessionLobbyClient>,
    Make<GameStateLanServer>,                Make<GameStateOnlineServer>,
    Make<GameStateLanClient>,                Make<GameStateOnlineClient>,
};
// Counted from 0 in step with kChildren: kType is 0 and picks GameStateSelectMultiplayerType,
// kOnlineClient is 13 and picks GameStateOnlineClient.
enum {
    kType, kLanLobby, kOnlineLobby, kStatistics, kLanCreate, kOnlineCreate, kLanLobbyServer, kOnlineLobbyServer,
    kLanLobbyClient, kOnlineLobbyClient, kLanServer, kOnlineServer, kLanClient, kOnlineClient
};

// Hosting on a LAN runs kType, kLanLobby, kLanCreate, kLanLobbyServer, kLanServer, which are
// places 0, 1, 4, 6 and 10; joining goes from kLanLobby straight to kLanLobbyClient and then
// kLanClient. The online rows mirror this. Each session container ends on evBack, evBackToMainMenu
// or evQuit, so each has a row for all three: the first returns to its lobby, the others leave the
// multiplayer part.
constexpr Row kRows[] = {
    {kPoint, evMultiplayer, kType},
    {kType, evLanGame, kLanLobby},
    {kType, evOnlineGame, kOnlineLobby},
    {kType, evBackToMainMenu, kPoint},
    {kLanLobby, evNewServer, kLanCreate},
    {kLanLobby, evSessionLobbyClient, kLanLobbyClient},
    {kLanLobby, evBack, kType},
    {kOnlineLobby, evNewServer, kOnlineCreate},
    {kOnlineLobby, evSessionLobbyClient, kOnlineLobbyClient},
    {kOnlineLobby, evInternetStatistics, kStatistics},
    {kOnlineLobby, evBack, kType},
    {kStatistics, evBackToGame, kOnlineLobby},
    {kStatistics, evBack, kOnlineLobby},
    {kLanCreate, evSessionLobbyServer, kLanLobbyServer},
    {kLanCreate, evBack, kType},
    {kOnlineCreate, evSessionLobbyServer, kOnlineLobbyServer},
    {kOnlineCreate, evBack, kType},
    {kLanLobbyServer, evStartMultiplayerGame, kLanServer},
    {kLanLobbyServer, evBack, kLanLobby},
    {kOnlineLobbyServer, evStartMultiplayerGame, kOnlineServer},
    {kOnlineLobbyServer, evBack, kOnlineLobby},
    {kLanLobbyClient, evStartMultiplayerGame, kLanClient},
    {kLanLobbyClient, evBack, kLanLobby},
    {kOnlineLobbyClient, evStartMultiplayerGame, kOnlineClient},
    {kOnlineLobbyClient, evBack, kOnlineLobby},
    {kLanServer, evBack, kLanLobby},
    {kLanServer, evBackToMainMenu, kPoint},
    {kLanServer, evQuit, kPoint},
    {kOnlineServer, evBack, kOnlineLobby},
    {kOnlineServer, evBackToMainMenu, kPoint},
    {kOnlineServer, evQuit, kPoint},
    {kLanClient, evBack, kLanLobby},
    {kLanClient, evBackToMainMenu, kPoint},
    {kLanClient, evQuit, kPoint},
    {kOnlineClient, evBack, kOnlineLobby},
    {kOnlineClient, evBackToMainMenu, kPoint},
    {kOnlineClient, evQuit, kPoint},
};

}  // namespace

GameStateMultiplayer::GameStateMultiplayer(const string& name) : StateContainer(name)
{
    Build(*this, kChildren, kRows);
}

// Does its work in the container's own exit, so none of the rows that lead to kPoint needs a
// shutdown step of its own.
void GameStateMultiplayer::Deactivate()
{
    // The base's deactivation runs after this, so nothing it does may count on the multiplayer
    // layer still being up.
    Game::Multiplayer::Done();
    // The override replaces the base's method, so the base's part happens only through this call.
    StateContainer::Deactivate();
}

}  // namespace GameStates
