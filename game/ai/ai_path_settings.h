#pragma once
// The console settings of the foot path handles, registered by the AI's
// table (ai_registry); read on each use.
//
//     if (Game::AI::PathSettings::mode != Game::AI::PathSettings::kStraight) ... steer
#include <cstdint>

#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game::AI {

struct GAME_API PathSettings {
    // "vhPathMode": 0 paths smoothed with arcs, 1 straight lines between
    // waypoints, 2 one straight line to the destination, unchecked and
    // unsteered.
    static uint32_t mode;
    static bool useObstaclesCheck;  // "vhPathUseObstaclesCheck", true
    static int32_t struckCount;     // "vhPathStruckCount", 5; 0 or less: never give up
    static float maxAngle;          // "vhPathMaxAngle", 90 degrees

    static constexpr uint32_t kArcs = 0;
    static constexpr uint32_t kLines = 1;
    static constexpr uint32_t kStraight = 2;

    // The command "vhPathMode" (one unsigned; 0 to 2 kept, others ignored).
    static xScript::eAtom* MakeModeCommand();
};

}  // namespace Game::AI
