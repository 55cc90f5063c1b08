// The session containers' one table.
#include "game/gamestates/gamestates_tree_session.h"

#include "game/gamestates/gamestates_aftermath.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_multiplayer_states.h"
#include "game/gamestates/gamestates_unload_level.h"
#include "game/gamestates/internal/gamestates_tree_build.h"

namespace GameStates {
namespace {

using namespace TreeBuild;

// Places in the children array of BuildSession: the four roles are 0 to 3 in the order of its
// template parameters, then kUnload is 4 and kAftermath 5.
enum { kSyncRandom, kLoadGame, kWaitClients, kGame, kUnload, kAftermath };

// Leaving during kSyncRandom goes straight to the exit, while from kLoadGame on the ways out pass
// through kUnload, which closes the scene. kUnload sends on the event that brought it in, so every
// event leading into it needs a row leading out: evQuit in kGame enters kUnload, is sent again on
// the next frame and then reaches kPoint. kGame and kWaitClients can alternate, by evWaitUsers one
// way and evDone the other.
constexpr Row kRows[] = {
    {kPoint, evStartMultiplayerGame, kSyncRandom},
    {kSyncRandom, evDone, kLoadGame},
    {kSyncRandom, evBack, kPoint},
    {kLoadGame, evWaitUsers, kWaitClients},
    {kLoadGame, evBack, kUnload},
    {kWaitClients, evDone, kGame},
    {kWaitClients, evBack, kUnload},
    {kGame, evWaitUsers, kWaitClients},
    {kGame, evBack, kUnload},
    {kGame, evBackToMainMenu, kUnload},
    {kGame, evQuit, kUnload},
    {kGame, evAftermath, kAftermath},
    {kAftermath, evBackToMainMenu, kUnload},
    {kUnload, evBack, kPoint},
    {kUnload, evBackToMainMenu, kPoint},
    {kUnload, evQuit, kPoint},
};

// The children (the roles, then the unloading and the aftermath) and the
// family's transitions; from the most derived constructor.
template <class SyncRandom, class LoadGame, class WaitClients, class Game>
void BuildSession(StateContainer& container)
{
    // Each set of roles instantiates its own static array. The entries must keep the enum's order,
    // since kRows is shared by all four containers and knows the children only by place.
    static constexpr Maker children[] = {Make<SyncRandom>, Make<LoadGame>,          Make<WaitClients>,
                                         Make<Game>,       Make<GameStateUnloadLevel>, Make<GameStateAftermath>};
    Build(container, children, kRows);
}

}  // namespace

GameStateLanServer::GameStateLanServer(const string& name) : StateContainer(name)
{
    // The arguments fill places 0 to 3 by position. Swapping two of them, here or in the
    // constructors below, still compiles but puts a state under the wrong transitions.
    BuildSession<GameStateLanSyncRandomServer, GameStateLanLoadGameServer, GameStateLanWaitClientsServer,
                 GameStateLanGameServer>(*this);
}

GameStateLanClient::GameStateLanClient(const string& name) : StateContainer(name)
{
    BuildSession<GameStateLanSyncRandomClient, GameStateLanLoadGameClient, GameStateLanWaitClientsClient,
                 GameStateLanGameClient>(*this);
}

GameStateOnlineServer::GameStateOnlineServer(const string& name) : StateContainer(name)
{
    BuildSession<GameStateOnlineSyncRandomServer, GameStateOnlineLoadGameServer, GameStateOnlineWaitClientsServer,
                 GameStateOnlineGameServer>(*this);
}

GameStateOnlineClient::GameStateOnlineClient(const string& name) : StateContainer(name)
{
    BuildSession<GameStateOnlineSyncRandomClient, GameStateOnlineLoadGameClient, GameStateOnlineWaitClientsClient,
                 GameStateOnlineGameClient>(*this);
}

}  // namespace GameStates
