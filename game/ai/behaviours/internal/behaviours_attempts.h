#pragma once
// The attempts the concrete behaviours chain in their decisions: try an
// "everyday" task on the target it finds, go to shelter, stroll, die, and
// fight back against an attacker that a path leads to. Each attempt that
// starts a task answers true.
//
//     if (TryEveryday(*this, PayDutyTask::kId, &payDuty) || TryShelter(*this, false, false))
//         return;
//     Walk(*this, 20.0f, 25.0f);
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class Behaviour;
class StaticParams;

// An attacker's answer outranks every chosen target.
inline constexpr float kAttackedScore = 100.0f;

// The "everyday" task of the id finds a target for the parameters and
// starts on it; false when it has none or finds none.
GAME_LOCAL bool TryEveryday(Behaviour& behaviour, const char* id, StaticParams* params);
// "GoSafetyBuildingTask" with the two flags of its static parameters.
GAME_LOCAL bool TryShelter(Behaviour& behaviour, bool first, bool second);
// "RandomWalkTask" between the two distances; it always starts.
GAME_LOCAL void Walk(Behaviour& behaviour, float minDistance, float maxDistance);
// The unit's own kill request (78).
GAME_LOCAL void Kill(Behaviour& behaviour);
// With an attacker a path leads to: the current task stops and
// "AttackEntityTask" starts on the attacker, the reason as its mode.
GAME_LOCAL bool FightBack(Behaviour& behaviour, int reason, xEntity::eEntity* attacker);

}  // namespace Game::AI
