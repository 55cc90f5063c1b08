// The units' and buildings' settings at their defaults.
#include "game/units/units_settings.h"

namespace Game {

// Gives each setting its single definition and its starting value; the same defaults stand in the
// header's comments, so a changed number has to be changed in both places.
float UnitSettings::specialBuildingZoneWidening = 1.0f;
float UnitSettings::camViewAngleMinA = 5.0f;
float UnitSettings::camViewAngleMinB = 5.0f;
float UnitSettings::camKeybScrollDelay = 1.0f;
float UnitSettings::buildingCostChangeCoefficient = 1.0f;
float UnitSettings::levelUpSpeed = 1.0f;
float UnitSettings::minDPS = 1.0f;
float UnitSettings::tradepostsSpawnTime = 5.0f;
float UnitSettings::tradepostsSpawnDelay = 10.0f;
float UnitSettings::templesSpawnTime = 5.0f;
float UnitSettings::templesSpawnDelay = 10.0f;
float UnitSettings::cursorUpdateTime = 1.0f;

}  // namespace Game
