#pragma once
// Type 0 "none": the spawned unit is left to its behaviour's own choices.
#include "game/spawn/spawn_default_ai_task.h"

namespace Game {

class GAME_API EmptyDefaultAITask : public DefaultAITaskOf<0> {
public:
    void HandleProperties() override {}
    void Apply(xEntity::eEntity*) override {}
    void ApplyGroup(const Entities&) override {}
};

}  // namespace Game
