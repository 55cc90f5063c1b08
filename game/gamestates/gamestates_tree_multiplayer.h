#pragma once
// The multiplayer part of the tree: the choice of the network, the lobbies,
// server creation, the session lobbies, the online statistics and the four
// session containers. However it is left, the multiplayer layer is shut
// down first.
//
//     auto* multiplayer = new GameStates::GameStateMultiplayer(path);   // entered on evMultiplayer
#include "game/gamestates/gamestates_state_container.h"

namespace GameStates {

class GAME_API GameStateMultiplayer : public StateContainer {
public:
    // Its fourteen children and thirty-seven transitions.
    explicit GameStateMultiplayer(const string& name);

    // The multiplayer layer's Done, then the base's line.
    void Deactivate() override;
};

}  // namespace GameStates
