// The camera controls' registrations, in one ordered table.
#include "game/cameracontrol/cameracontrol_registry.h"

#include "app/camera_control.h"
#include "base/set.h"
#include "game/cameracontrol/cameracontrol_settings.h"
#include "game/cameracontrol/cameracontrol_wasd_camera_control.h"
#include "game/utility/utility_console_commands.h"

namespace Game {
namespace {

// Publishes the camera values and the two speed commands on the console. The values lie over the
// fields of CameraSettings, and the commands come as factory functions of the WASD control. Each
// group is a static inside RegisterCameraControl, so it is built in the written order at the first
// call and a later call adds nothing.
constexpr Utility::ConsoleCommand kCommands[] = {
    {"vhSetCameraSpeed", &WASDCameraControl::MakeSetSpeedCommand},
    {"vhGetCameraSpeed", &WASDCameraControl::MakeGetSpeedCommand},
};

}  // namespace

void RegisterCameraControl()
{
    using S = CameraSettings;
    // Must run before the switches below: it copies the engine's inversion into the field that
    // "cam_invertMouseWheel" is then registered over. A later change of the engine's flag is not
    // taken over here.
    static const bool wheel = []() -> bool {
        S::invertMouseWheel = xSceneControl::eCameraControl::invert_mouse_wheel;
        return true;
    }();
    (void)wheel;
    static const xSet::eSet<float> angles[] = {
        {"cam_viewAngleMaxA", xSet::eOver(), S::viewAngleMaxA},
        {"cam_viewAngleMaxB", xSet::eOver(), S::viewAngleMaxB},
        {"cam_mapShuffleTime", xSet::eOver(), S::mapShuffleTime},
    };
    static const xSet::eSet<bool> switches[] = {
        {"cam_invertMouseWheel", xSet::eOver(), S::invertMouseWheel},
        {"cam_enableWASD", xSet::eOver(), S::enableWASD},
        {"cam_enableArrows", xSet::eOver(), S::enableArrows},
    };
    static const xSet::eSet<float> scrolling[] = {
        {"cam_keybScrollMaxSpeed", xSet::eOver(), S::keybScrollMaxSpeed},
        {"cam_keybScrollAcceleration", xSet::eOver(), S::keybScrollAcceleration},
        {"cam_mouseScrollDelay", xSet::eOver(), S::mouseScrollDelay},
        {"cam_mouseScrollMaxSpeed", xSet::eOver(), S::mouseScrollMaxSpeed},
        {"cam_mouseScrollAcceleration", xSet::eOver(), S::mouseScrollAcceleration},
    };
    static const xSet::eSet<int32_t> zone("cam_wndOutScrollZone", xSet::eOver(), S::wndOutScrollZone);
    static const xSet::eSet<string> type("cam_type", xSet::eOver(), S::type);
    (void)angles;
    (void)switches;
    (void)scrolling;
    (void)zone;
    (void)type;
    // The lambda returns a bool only so that a call without a result can initialise a static,
    // which makes it run once.
    static const bool commands = []() -> bool {
        Utility::RegisterConsoleCommands(kCommands);
        return true;
    }();
    (void)commands;
}

}  // namespace Game
