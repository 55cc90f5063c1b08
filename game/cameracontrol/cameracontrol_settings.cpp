// The game's camera values.
#include "game/cameracontrol/cameracontrol_settings.h"

#include "game/units/units_settings.h"

namespace Game {

// Holds the starting values of the camera tuning, which the controls read at each use, so a change
// needs no restart of a control. The lower angle bounds and the key delay are fetched from
// UnitSettings at each call and have no second copy here.
float CameraSettings::viewAngleMaxA = 85.0f;
float CameraSettings::viewAngleMaxB = 85.0f;
float CameraSettings::mapShuffleTime = 0.5f;
bool CameraSettings::invertMouseWheel = false;  // the engine's, taken at registration
bool CameraSettings::enableWASD = true;
bool CameraSettings::enableArrows = true;
float CameraSettings::keybScrollMaxSpeed = 1.5f;
float CameraSettings::keybScrollAcceleration = 0.01f;
float CameraSettings::mouseScrollDelay = 0.1f;
// UpdateMouseScroll multiplies this by 1000, so 1.5 is a limit of 1500; the key speeds are used
// unscaled.
float CameraSettings::mouseScrollMaxSpeed = 1.5f;
float CameraSettings::mouseScrollAcceleration = 0.1f;
int32_t CameraSettings::wndOutScrollZone = 5;
string CameraSettings::type = "vh";

float CameraSettings::ViewAngleMinA() { return UnitSettings::camViewAngleMinA; }
float CameraSettings::ViewAngleMinB() { return UnitSettings::camViewAngleMinB; }
float CameraSettings::KeybScrollDelay() { return UnitSettings::camKeybScrollDelay; }

}  // namespace Game
