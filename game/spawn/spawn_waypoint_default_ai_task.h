#pragma once
// Type 5 "waypoints": the spawned units of one call walk a waypoint path
// together.
#include "game/spawn/spawn_default_ai_task.h"

namespace Game {

class GAME_API WaypointDefaultAITask : public DefaultAITaskOf<5> {
public:
    // The walk: 0 "pacific", 1 "aggressive", 2 "ultra_agressive".
    static constexpr int kWalks = 3;

    // "type" (the walk's index among its names), "waypoint" (a choice among
    // the scene's waypoint paths).
    void HandleProperties() override;
    // The entities gathered, then ordered together: "WaypointTimidTask"
    // for "pacific", "WaypointBoldTask" for the other two, forced for
    // "ultra_agressive".
    void ApplyGroup(const Entities& entities) override;

    string waypoint;
    int type = 0;
};

}  // namespace Game
