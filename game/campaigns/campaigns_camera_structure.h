#pragma once
// A camera's description as cut scenes and saves keep it.
//
//     Game::CameraStructure view;
//     Game::GetCameraStructure(xRender::cameraPerspective, view);
#include "game/game_api.h"
#include "geometry/vec3.h"

namespace Game {

struct GAME_API CameraStructure {
    Vec3 position{0, 0, 0};
    float fov = 0;
    float maxHeight = 0;
    float minHeight = 0;
    float distance = 0;
    float viewAngle = 0;
    float yawAngle = 0;
};

}  // namespace Game
