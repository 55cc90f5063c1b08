#pragma once
// The game's questions about the camera control in use.
//
//     if (Game::VhCameraControl* vh = Game::GetVhCameraControl()) vh->OnKeyAxis(4097, 1);
//     Game::EnableCameraKeys(false);   // a cut scene holds the keys
#include "game/game_api.h"

namespace xSceneControl {
class eCameraControl;
}

namespace Game {

class VhCameraControl;

// The engine's current control, else its default one.
GAME_API xSceneControl::eCameraControl* GetCurrentCameraControl();
// That control when it is the game's standard one, else null.
GAME_API VhCameraControl* GetVhCameraControl();
// Whether that control follows an entity.
GAME_API bool IsCameraFollowing();
// "cam_enableWASD" and "cam_enableArrows" to on; each one that really
// changes is told to its observers.
GAME_API void EnableCameraKeys(bool on);

}  // namespace Game
