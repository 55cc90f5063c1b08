// The AI framework's settings at their defaults.
#include "game/ai/ai_settings.h"

namespace Game::AI {

// Gives the AI's tunable numbers and switches their storage and their starting values. All are
// constant-initialised, so start-up code in other units already finds these values, whatever order
// the units initialise in; a changed default must also be changed in the header's comments.
float Settings::behaviourUpdatePeriod = 0.1f;
float Settings::behaviourUpdateFrequency = 1.0f;
float Settings::behaviourUseElixirPeriod = 10.0f;
float Settings::behaviourHeroAskPeriod = 30.0f;
float Settings::behaviourSafetyTimer = 5.0f;
bool Settings::aiFix1 = true;
float Settings::disappearanceTimeInBuilding = 1.0f;
float Settings::useBuildingMaxVisibility = 1.0f;
float Settings::repairSpeed = 1.0f;
float Settings::waypointBoldUpdateTime = 1.0f;
float Settings::purchaseActionCost = 2.0f;
float Settings::useBuildingMinVisibility = 0.0f;
float Settings::purchaseBuyingTime = 2.0f;
float Settings::goSafetyBuildingDeleteTime = 20.0f;
float Settings::undergoTreatmentPercentHealth = 80.0f;
float Settings::goSafetyBuildingOnDamageHealth = 50.0f;
bool Settings::checkExactPath = false;

}  // namespace Game::AI
