// Attack, protect and release orders.
#include "game/ai/ai_unit_orders.h"

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_order.h"
#include "game/ai/ai_sensor.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"

namespace Game::AI {

// Each function finds the unit's Behaviour and switches its strategy; attack and protect then
// execute an order that names the task by its id. Without a behaviour they answer false before
// anything is changed. Only the attack also asks whether the unit is alive. An order leaves the
// unit in the golem strategy, and ReleaseOrders is the way back to everyday.
bool OrderAttack(xEntity::eEntity* unit, xEntity::eEntity* target)
{
    Behaviour* behaviour = Extender<Behaviour>(unit);
    if (!IsAlive(unit) || !behaviour)
        return false;
    behaviour->SetStrategy(kGolem);
    behaviour->ExecuteOrder(Order("AttackEntityTask", target));
    return true;
}

bool ReleaseOrders(xEntity::eEntity* unit)
{
    Behaviour* behaviour = Extender<Behaviour>(unit);
    if (!behaviour)
        return false;
    behaviour->SetStrategy(kEveryday);
    return true;
}

bool OrderProtect(xEntity::eEntity* unit, xEntity::eEntity* target)
{
    Behaviour* behaviour = Extender<Behaviour>(unit);
    if (!behaviour)
        return false;
    float internalRadius = 12.0f;
    float externalRadius = 18.0f;
    if (const Vision::Sensor* sensor = Extender<Vision::Sensor>(unit)) {
        internalRadius = sensor->viewRadius;
        // The outer radius grows with the inner one: a view radius of 20 gives 20 and 25. Without
        // a sensor the 12 and 18 above stay.
        externalRadius = sensor->viewRadius * 1.25f;
    }
    behaviour->SetStrategy(kGolem);
    behaviour->ExecuteOrder(Order("ProtectEntityTask", target, internalRadius, externalRadius, -1.0f));
    return true;
}

}  // namespace Game::AI
