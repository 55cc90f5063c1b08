#pragma once
// Console settings that the AI registers at load time for readers outside
// it (the camera, the cut scenes, the fear flag, the party panel, the
// kingdom AI, the opacity helper and the day counter). Each reader reads
// the current value on each use.
//
//     const float period = Game::AI::LoadTimeSettings::kingdomAIDelay;   // "vhKingdomAIDelay", 2.0
#include "game/game_api.h"

namespace Game::AI {

struct GAME_API LoadTimeSettings {
    static float camMapLiftingTime;             // "cam_mapLiftingTime", 2.0; nothing reads it
    static float endCSSSpeedFactor;             // "vhEndCSSSpeedFactor", 20.0
    static float fearFlagEmissionPower;         // "vhFearFlag_EmissionPower", 0.2
    static float partyGatherCost;               // "vhPartyGatherCost", 150.0
    static float kingdomAIDelay;                // "vhKingdomAIDelay", 2.0
    static bool kingdomAI;                      // "vhKingdomAI", false
    static bool kingdomAICameraMove;            // "vhKingdomAICameraMove", true
    static float entityOpacityHelperUpdateTime; // "vhEntityOpacityHelperUpdateTime", 3.0
    static float longDay;                       // "vhLongDay", 20.0
};

}  // namespace Game::AI
