#pragma once
// A periodic check on the game clock (eQuantImpl::current, milliseconds):
// true once per period, with a random first phase so that many holders of
// such a timer do not all fall due in the same quant.
//
//     xScene::ePeriodicTimer rebuild;
//     if (xScene::ePeriodicTimer::Due(rebuild, 0.4f))   // every 0.4 s
//         Rebuild();
#include <cstdint>

#include "scene/scene_api.h"

namespace xRnd {
struct eRandomizer;
}  // namespace xRnd

namespace xScene {

struct SCENE_API ePeriodicTimer {
    // The first call starts the timer (due = now + period × a draw in [0, 1)
    // of xRnd::randomizer) and answers true; later calls answer false before
    // the due time, else move it on by one period from the last due time and
    // answer true.
    static bool Due(ePeriodicTimer& timer, float period);
    // The same with the first phase drawn from phases: a timer that follows
    // what is painted, not the game, draws from a generator that is not
    // kept in step between the participants.
    static bool Due(ePeriodicTimer& timer, float period, xRnd::eRandomizer& phases);

    // The due time in game milliseconds; 0 while not started.
    uint32_t due = 0;
};

}  // namespace xScene
