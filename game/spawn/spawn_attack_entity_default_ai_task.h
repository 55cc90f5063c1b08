#pragma once
// Type 1 "attack": the spawned units share out the entities of a tag as
// their targets, in a shuffled order, one target each in turn.
#include "game/spawn/spawn_default_ai_task.h"

namespace Game {

class GAME_API AttackEntityDefaultAITask : public DefaultAITaskOf<1> {
public:
    // "target_tag", a choice among the scene's tags.
    void HandleProperties() override;
    // "AttackEntityTask" for each entity against the tagged targets in turn.
    void ApplyGroup(const Entities& entities) override;

    string targetTag;
};

}  // namespace Game
