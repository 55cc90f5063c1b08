#pragma once
// What a quest asks of its progress counter, in one place.
#include <cstdint>
#include <memory>

namespace Game {
class ScriptCounter;
}

namespace Game::QuestInternal {

// The counter registered under the kind; null for none.
std::unique_ptr<ScriptCounter> MakeCounter(int32_t kind);
int32_t CounterKind(const ScriptCounter& counter);
void StartCounter(ScriptCounter& counter);
bool CounterStarted(const ScriptCounter& counter);
void UpdateCounter(ScriptCounter& counter);
// The counter's parameters in the reflection request being answered.
void ServeCounter(ScriptCounter& counter);

}  // namespace Game::QuestInternal
