#pragma once
// The engine's camera values as the game's controls read them: looked up by
// name at each use.
#include "game/game_api.h"

namespace Game::CameraEngine {

GAME_LOCAL float DistanceMin();   // "cam_distanceMin"
GAME_LOCAL float DistanceMax();   // "cam_distanceMax"
GAME_LOCAL float ViewAngleMin();  // "cam_viewAngleMin", radians
GAME_LOCAL float ViewAngleMax();  // "cam_viewAngleMax", radians
GAME_LOCAL bool Clip();           // "cam_clip"
GAME_LOCAL int LiftAuto();        // "cam_liftAuto"
GAME_LOCAL float LiftRadius();    // "cam_liftRadius"
// "r_allowMouseScroll" off, told to its observers when it was on.
GAME_LOCAL void ForbidMouseScroll();

}  // namespace Game::CameraEngine
