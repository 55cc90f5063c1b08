#pragma once
// A periodic timer on the quant clock whose first phase comes from the
// generator kept in step between the players, so that every machine's
// timers fall due in the same quants.
//
//     Game::QuantTimer timer;
//     if (Game::QuantTimer::Check(timer, 2.0f))   // at once, then every 2 s
//         Update();
#include "game/game_api.h"
#include "scene/bone/bone_periodic_timer.h"

namespace Game {

struct GAME_API QuantTimer {
    // The first call arms the timer at a uniformly random point of one
    // period and answers true; later calls answer true once the quant clock
    // reaches the deadline, which then moves one period on.
    static bool Check(QuantTimer& timer, float period);

    bool Armed() const { return timer.due != 0; }

    xScene::ePeriodicTimer timer;
};

}  // namespace Game
