// The camera description's text form and the camera put there.
#include "game/campaigns/campaigns_camera_structure.h"

#include "base/event_value.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "render/context/camera.h"

namespace Game {

// Reads and writes a camera description as keyed text and puts such a description onto a live
// camera. Load and Store share the same seven keys, so a field added to one needs its key in the
// other. ApplyCameraStructure works between two events: the first ends any following, the second
// tells the camera control which view was set.
void CameraStructure::Load(xIo::xSdl::eReader& reader)
{
    const struct {
        const char* key;
        float* field;
    } keys[] = {{"fov", &fov},           {"max_height", &maxHeight}, {"min_height", &minHeight},
                {"distance", &distance}, {"view", &viewAngle},       {"yaw", &yawAngle}};
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("pos")) {
            it >> position.x >> position.y >> position.z;
            continue;
        }
        bool known = false;
        for (const auto& key : keys)
            if (it.IsKey(key.key)) {
                it >> *key.field;
                known = true;
                // The item's value has been read by now, so the remaining keys must not be tried
                // on it.
                break;
            }
        // An unknown item's value still has to be passed over before the loop can go on to the
        // next key.
        if (!known)
            SkipItem(it);
    }
}

void CameraStructure::Store(xIo::xSdl::eWriter& writer) const
{
    writer["pos"] << position.x << position.y << position.z;
    writer["fov"] << fov;
    writer["max_height"] << maxHeight;
    writer["min_height"] << minHeight;
    writer["distance"] << distance;
    writer["view"] << viewAngle;
    writer["yaw"] << yawAngle;
}

void ApplyCameraStructure(xRender::eCamera* camera, const CameraStructure& structure)
{
    if (!camera)
        return;
    LookAtData stop(nullptr, false);
    SendCameraFollowEvent(stop);
    // With updates held, the camera is not worked out from a mix of old and new values while the
    // setters run one by one.
    camera->DisableUpdate(true);
    camera->Position(structure.position);
    camera->FOV(structure.fov);
    camera->MaxHeight(structure.maxHeight);
    camera->MinHeight(structure.minHeight);
    camera->Distance(structure.distance);
    camera->ViewAngle(structure.viewAngle);
    camera->DisableUpdate(false);
    camera->YawAngle(structure.yawAngle);
    // The event data takes a pointer to a record that can be changed, so it gets a local copy. The
    // caller's structure stays untouched, and the copy lives until Send has returned.
    CameraStructure applied = structure;
    eEventValue<CameraStructure> data(&applied);
    eEvent(VhCameraControl::EVENT_KEEP_VIEW, &data).Send();
}

void SendCameraFollowEvent(LookAtData& follow) { eEvent(VhCameraControl::EVENT_LOOK_AT, &follow).Send(); }

}  // namespace Game
