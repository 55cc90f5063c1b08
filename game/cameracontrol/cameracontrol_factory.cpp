// The game flow's camera controls by kind.
#include "game/cameracontrol/cameracontrol_factory.h"

#include "base/console.h"
#include "base/text.h"
#include "game/cameracontrol/cameracontrol_settings.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/cameracontrol/cameracontrol_wasd_camera_control.h"

namespace Game {

// Settles the kind first and then makes the control, taking the console value only for an empty
// name or "default". That word is matched exactly, "vh" in any case: "VH" gives the game's
// control, "Default" the WASD one.
xSceneControl::eCameraControl* CreateCameraControl(const string& name)
{
    const string kind = name.empty() || name == "default" ? CameraSettings::type : name;
    if (kind.empty() || EqualNoCase(kind, "vh")) {
        xConsole::eWriter(1) << "Creating \"Vh\" camera control..." << xConsole::endl;
        return new VhCameraControl;
    }
    return new WASDCameraControl;
}

}  // namespace Game
