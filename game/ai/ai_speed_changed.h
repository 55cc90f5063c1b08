#pragma once
// Told when a unit's speed factor changed: the speed property calls it on
// the unit's mover.
//
//     if (Game::AI::eIMover* mover = Game::AI::eIMover::Get(unit)) mover->OnSpeedChanged();
#include "game/game_api.h"

namespace Game {

class GAME_API SpeedChanged {
public:
    virtual ~SpeedChanged();
    virtual void OnSpeedChanged() = 0;
};

}  // namespace Game
