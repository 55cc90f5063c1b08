// The quant timer, over the scene's periodic timer and the synced draws.
#include "game/campaigns/campaigns_quant_timer.h"

#include "loombase/randomizer.h"

namespace Game {

bool QuantTimer::Check(QuantTimer& timer, float period)
{
    return xScene::ePeriodicTimer::Due(timer.timer, period, xRnd::synced);
}

}  // namespace Game
