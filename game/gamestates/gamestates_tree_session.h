#pragma once
// The session containers: one family over four roles (random
// synchronisation, loading, waiting for the clients, the game), then
// unloading and the aftermath, with one table of transitions. Each member
// has its own class, so that its name reads in the full names.
//
//     auto* server = new GameStates::GameStateLanServer(path);   // entered on evStartMultiplayerGame
#include "game/gamestates/gamestates_state_container.h"

namespace GameStates {

#define GAMESTATES_SESSION_CONTAINER(Name)            \
    class GAME_API Name : public StateContainer {     \
    public:                                           \
        /* Six children and sixteen transitions. */   \
        explicit Name(const string& name);            \
    }

GAMESTATES_SESSION_CONTAINER(GameStateLanServer);
GAMESTATES_SESSION_CONTAINER(GameStateLanClient);
GAMESTATES_SESSION_CONTAINER(GameStateOnlineServer);
GAMESTATES_SESSION_CONTAINER(GameStateOnlineClient);

#undef GAMESTATES_SESSION_CONTAINER

}  // namespace GameStates
