#pragma once
// Console settings that the units', buildings' and neighbouring services'
// code reads, registered at start-up by the extenders' table under their
// console names with these defaults; readers read the current value on
// each use.
//
//     const float widening = Game::UnitSettings::specialBuildingZoneWidening;
#include "game/game_api.h"

namespace Game {

struct GAME_API UnitSettings {
    static float specialBuildingZoneWidening;    // "vhSpecialBuildingZoneWidening", 1.0
    static float camViewAngleMinA;               // "cam_viewAngleMinA", 5.0
    static float camViewAngleMinB;               // "cam_viewAngleMinB", 5.0
    static float camKeybScrollDelay;             // "cam_keybScrollDelay", 1.0
    static float buildingCostChangeCoefficient;  // "vhBuildingCostChangeCoefficient", 1.0
    static float levelUpSpeed;                   // "vhLevelUpSpeed", 1.0
    static float minDPS;                         // "vhMinDPS", 1.0
    static float tradepostsSpawnTime;            // "vhTradepostsObserver_SpawnTime", 5.0
    static float tradepostsSpawnDelay;           // "vhTradepostsObserver_SpawnDelay", 10.0
    static float templesSpawnTime;               // "vhTemplesObserver_SpawnTime", 5.0
    static float templesSpawnDelay;              // "vhTemplesObserver_SpawnDelay", 10.0
    static float cursorUpdateTime;               // "vhCursorUpdateTime", 1.0
};

}  // namespace Game
