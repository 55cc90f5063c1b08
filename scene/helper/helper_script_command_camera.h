#pragma once
// "camera.trajectory": a camera flight as a mission action, which waits
// for the flight to end:
//
//     {"camera.trajectory" 3}{delay 4}     // 3: the trajectory's registered number
#include "scene/helper/helper_camera_trajectory.h"
#include "scene/helper/helper_registered_objects.h"
#include "scene/helper/helper_script_command.h"
#include "scene/scene_api.h"

namespace xHelper {

// "camera.trajectory": starts the camera player on its trajectory, found by
// its registered number, and waits for the flight's last key frame.
class SCENE_API eSC_CameraTrajectory : public eScriptCommand {
public:
    eSC_CameraTrajectory();
    ~eSC_CameraTrajectory() override;

    const char* IR_Id() const override;
    // "timescale" (an input box: a number above 0.00001 multiplies every
    // key frame's time), then the key frames.
    void RIX_Handle() override;
    // Its statement with the number, then "{delay <last time>}" when it has
    // key frames.
    void Store(eCompiler& compiler) const override;
    // "Preview", "", "Add key frame".
    void OnMenu() override;

    xCamera::eTrajectory trajectory;
    // The trajectory's registered number.
    const eRegisteredNumber number;
};

}  // namespace xHelper
