// The level's stored camera.
#include "game/sceneextenders/sceneextenders_camera_serializer.h"

#include "app/camera_control.h"
#include "base/event_value.h"

namespace Game {

void CameraSerializer::Apply() const
{
    if (!camera_)
        return;
    CameraStructure camera = *camera_;
    eEvent(EVENT_CAMERA_SETTING).Send();
    xSceneControl::eCameraControl* control = xSceneControl::eCameraControl::Current();
    control->Position(camera.position);
    control->Distance(camera.distance);
    control->ViewAngle(camera.viewAngle);
    control->YawAngle(camera.yawAngle);
    eEventValue<CameraStructure> data(&camera);
    eEvent(EVENT_CAMERA_SET, &data).Send();
}

}  // namespace Game
