#pragma once
// Type 4 "go_safety_building": the spawned units of one call run to one
// building of a tag, drawn once for all of them.
#include "game/spawn/spawn_default_ai_task.h"

namespace Game {

class GAME_API GoSafetyBuildingDefaultAItask : public DefaultAITaskOf<4> {
public:
    // "target_tag", a choice among the scene's tags.
    void HandleProperties() override;
    // "GoSafetyBuildingTask" for every entity to the same building, drawn
    // once among the tagged ones that are homes.
    void ApplyGroup(const Entities& entities) override;

    string targetTag;
};

}  // namespace Game
