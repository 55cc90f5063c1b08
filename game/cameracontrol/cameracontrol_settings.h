#pragma once
// The game's camera values, published as console values and read at each
// use: the view-angle band's four bounds (degrees), the shuffle time, the
// scrolling by keys and mouse, and which control the game flow makes.
// "cam_viewAngleMinA", "cam_viewAngleMinB" and "cam_keybScrollDelay" are the
// units' (Game::UnitSettings), registered with the world's tuning values;
// "cam_mapLiftingTime" is a load-time value of the AI (nothing reads it).
//
//     const float duration = distance * 0.01f * Game::CameraSettings::mapShuffleTime;
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace Game {

struct GAME_API CameraSettings {
    static float viewAngleMaxA;            // "cam_viewAngleMaxA", 85.0
    static float viewAngleMaxB;            // "cam_viewAngleMaxB", 85.0
    static float mapShuffleTime;           // "cam_mapShuffleTime", 0.5 per 100 units
    static bool invertMouseWheel;          // "cam_invertMouseWheel", the engine's at load
    static bool enableWASD;                // "cam_enableWASD", true
    static bool enableArrows;              // "cam_enableArrows", true
    static float keybScrollMaxSpeed;       // "cam_keybScrollMaxSpeed", 1.5
    static float keybScrollAcceleration;   // "cam_keybScrollAcceleration", 0.01
    static float mouseScrollDelay;         // "cam_mouseScrollDelay", 0.1
    static float mouseScrollMaxSpeed;      // "cam_mouseScrollMaxSpeed", 1.5
    static float mouseScrollAcceleration;  // "cam_mouseScrollAcceleration", 0.1
    static int32_t wndOutScrollZone;       // "cam_wndOutScrollZone", 5 pixels
    static string type;                    // "cam_type", "vh"

    // The band's lower bounds and the key delay, which the units keep.
    static float ViewAngleMinA();
    static float ViewAngleMinB();
    static float KeybScrollDelay();
};

}  // namespace Game
