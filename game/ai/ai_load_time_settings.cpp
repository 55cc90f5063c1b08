// The defaults of the settings registered for readers outside the AI.
#include "game/ai/ai_load_time_settings.h"

namespace Game::AI {

float LoadTimeSettings::camMapLiftingTime = 2.0f;
float LoadTimeSettings::endCSSSpeedFactor = 20.0f;
float LoadTimeSettings::fearFlagEmissionPower = 0.2f;
float LoadTimeSettings::partyGatherCost = 150.0f;
float LoadTimeSettings::kingdomAIDelay = 2.0f;
bool LoadTimeSettings::kingdomAI = false;
bool LoadTimeSettings::kingdomAICameraMove = true;
float LoadTimeSettings::entityOpacityHelperUpdateTime = 3.0f;
float LoadTimeSettings::longDay = 20.0f;

}  // namespace Game::AI
