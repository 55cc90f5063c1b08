// Showing a point with the game camera.
#include "game/kingdoms/kingdoms_show_point.h"

#include "base/event_value.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"

namespace Game {

void ShowPoint(const Vec3& point)
{
    LookAtData stop(nullptr, false);
    eEvent(VhCameraControl::EVENT_LOOK_AT, &stop).Send();
    Vec3 at = point;
    const eEventValue<Vec3> where(&at);
    eEvent(VhCameraControl::EVENT_SHUFFLE_TO, &where).Send();
}

}  // namespace Game
