// The saved camera placement.
#include "render/context/camera_state.h"

#include "geometry/vec2.h"
#include "render/context/camera.h"
#include "rix/serve_param.h"

namespace xRender {

// Moves one camera placement between the perspective camera, these fields and the serializer.
// Loading or a RIX walk arms the state, and StoreToCamera uses it up, so a second store without a
// new load changes nothing.
void eCameraState::LoadFromCamera()
{
    const eCamera& camera = *cameraPerspective;
    x_ = camera.Position().x;
    y_ = camera.Position().y;
    altitude_ = camera.Position().z;
    distance_ = camera.Distance();
    viewAngle_ = camera.ViewAngle();
    yawAngle_ = camera.YawAngle();
    set_ = true;
}

void eCameraState::StoreToCamera(bool noUpdate)
{
    if (!set_)
        return;
    eCamera& camera = *cameraPerspective;
    // The setters would each rebuild from a half-restored placement. The caller's flag is put back
    // before Update, which therefore still does nothing if updates were disabled on entry.
    const bool disabled = camera.DisableUpdate();
    camera.DisableUpdate(true);
    camera.Position(Vec3(x_, y_, altitude_));
    camera.Distance(distance_);
    camera.ViewAngle(viewAngle_);
    camera.YawAngle(yawAngle_);
    camera.DisableUpdate(disabled);
    set_ = false;
    if (!noUpdate)
        camera.Update(nullptr);
}

void eCameraState::RIX_Handle()
{
    Vec2 position(x_, y_);
    xRix::Param("position", position);
    x_ = position.x;
    y_ = position.y;
    xRix::Param("altitude", altitude_);
    xRix::Param("distance", distance_);
    xRix::Param("viewAngle", viewAngle_);
    xRix::Param("yawAngle", yawAngle_);
    set_ = true;
}

}  // namespace xRender
