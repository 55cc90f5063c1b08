#pragma once
// Making the camera control the game flow uses: for "default" (or an empty
// name) the kind "cam_type" names; "vh" (in any case) or an empty kind is
// the game's own control, any other kind the WASD control.
//
//     std::unique_ptr<xSceneControl::eCameraControl> control(Game::CreateCameraControl("default"));
//     xSceneControl::eCameraControl::Current(control.get());
#include "base/string.h"
#include "game/game_api.h"

namespace xSceneControl {
class eCameraControl;
}

namespace Game {

// A new control of the kind; the caller owns it. The game's own control
// says "Creating \"Vh\" camera control..." on the console.
GAME_API xSceneControl::eCameraControl* CreateCameraControl(const string& name);

}  // namespace Game
