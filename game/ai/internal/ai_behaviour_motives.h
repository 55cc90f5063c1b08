#pragma once
// What the behaviour asks of the unit's motivation, in one place: the
// current motive, a finished task, the two refresh flags, the modifiers'
// consent to leave safety mode and the motive followed after fear. A unit
// without a motivator works, tells nobody and is always satisfied.
#include <cstdint>

namespace xEntity {
class eEntity;
}

namespace Game::AI::BehaviourMotives {

int32_t Current(const xEntity::eEntity* unit);
void TaskDone(xEntity::eEntity* unit);
// Sets (true) or clears both refresh flags.
void Refresh(xEntity::eEntity* unit, bool on);
bool AllSatisfied(const xEntity::eEntity* unit);
// The unit follows the motive from now on: work or relaxation; any other
// leaves the current one.
void Follow(xEntity::eEntity* unit, int32_t motive);

}  // namespace Game::AI::BehaviourMotives
