#pragma once
// What the behaviour asks of the unit's motivation, in one place: the
// current motive, a finished task, the two refresh flags and the
// modifiers' consent to leave safety mode. A unit without a motivator
// works, tells nobody and is always satisfied.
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

}  // namespace Game::AI::BehaviourMotives
