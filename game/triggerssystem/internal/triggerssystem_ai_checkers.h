#pragma once
// The questions "AI task active" puts to one entity, one checker per task
// value: "protect" 0 and "sleep" 1 ask the behaviour's current task by its
// type name, "attack" 2 its aggressive (attack mode) flag. An entity without
// a behaviour, or null, answers no.
//
//     if (const AIChecker* checker = AICheckerFor(task)) checker->Check(unit);
#include <cstdint>

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

class AIChecker {
public:
    virtual ~AIChecker() = default;
    virtual bool Check(const xEntity::eEntity* entity) const = 0;
};

// The current task is a "ProtectEntityTask".
class ProtectTaskChecker final : public AIChecker {
public:
    bool Check(const xEntity::eEntity* entity) const override;
};

// The current task is a "SleepTask".
class SleepTaskChecker final : public AIChecker {
public:
    bool Check(const xEntity::eEntity* entity) const override;
};

// The behaviour is in attack mode, whatever its task.
class AgressiveTaskChecker final : public AIChecker {
public:
    bool Check(const xEntity::eEntity* entity) const override;
};

// The checker of the task value from the one table made on first use; null
// for a value outside 0 to 2.
const AIChecker* AICheckerFor(int32_t task);

}  // namespace Game::TriggerSystem
