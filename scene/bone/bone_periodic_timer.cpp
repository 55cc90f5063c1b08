// The periodic check on the game clock.
#include "scene/bone/bone_periodic_timer.h"

#include "loombase/quant.h"
#include "loombase/randomizer.h"

namespace xScene {

bool ePeriodicTimer::Due(ePeriodicTimer& timer, float period) { return Due(timer, period, *xRnd::randomizer); }

bool ePeriodicTimer::Due(ePeriodicTimer& timer, float period, xRnd::eRandomizer& phases)
{
    const uint32_t now = eQuantImpl::current;
    const float milliseconds = period * 1000.0f;
    if (timer.due == 0) {
        // The generator's 24 bits over 2^24: a fraction in [0, 1).
        const float phase = float(phases.Next()) / 16777216.0f;
        timer.due = now + uint32_t(milliseconds * phase);
        return true;
    }
    if (now < timer.due)
        return false;
    timer.due += uint32_t(milliseconds);
    return true;
}

}  // namespace xScene
