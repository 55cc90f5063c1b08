// The quest's counter steps.
#include "game/questmanagement/internal/questmanagement_counter_steps.h"

namespace Game::QuestInternal {

// These steps leave the counter untouched: start, update and serve do nothing, and CounterStarted
// always answers false.
void StartCounter(ScriptCounter&) {}
bool CounterStarted(const ScriptCounter&) { return false; }
void UpdateCounter(ScriptCounter&) {}
void ServeCounter(ScriptCounter&) {}

}  // namespace Game::QuestInternal
