#pragma once
// Type 3 "protect": each spawned unit guards the entity of a tag nearest
// to it.
#include "game/spawn/spawn_default_ai_task.h"

namespace Game {

class GAME_API ProtectEntityDefaultAITask : public DefaultAITaskOf<3> {
public:
    // "target_tag" (a choice among the scene's tags), "protect_radius".
    void HandleProperties() override;
    // "ProtectEntityTask" for the tagged entity nearest to the entity (the
    // first found among equals), within the radius and 1.25 times it;
    // nothing when the tag names no entity.
    void Apply(xEntity::eEntity* entity) override;
    // Apply for each entity.
    void ApplyGroup(const Entities& entities) override;

    string targetTag;
    float protectRadius = 0.0f;
};

}  // namespace Game
