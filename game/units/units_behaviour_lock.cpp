// The one place the knockback reaches the behaviour's lock.
#include "game/units/internal/units_behaviour_lock.h"

#include "game/ai/ai_behaviour.h"
#include "game/extenders/extenders_extender.h"

namespace Game::Units {

void LockBehaviourByKnockback(xEntity::eEntity* unit, bool on)
{
    AI::Behaviour* behaviour = Extender<AI::Behaviour>(unit);
    if (!behaviour)
        return;
    // The behaviour holds no lock bits yet.
    (void)on;
}

}  // namespace Game::Units
