#pragma once
// The scene control in force: what turns the user's input into camera
// motion. The main loop moves its camera once per frame, after the quant.
//
//     if (xSceneControl::eSceneControl* control = xSceneControl::Current())
//         control->UpdateCamera(false);
#include "app/app_api.h"

namespace xSceneControl {

class APP_API eSceneControl {
public:
    eSceneControl() = default;
    eSceneControl(const eSceneControl&) = delete;
    eSceneControl& operator=(const eSceneControl&) = delete;
    // Stops being current.
    virtual ~eSceneControl();
    // One step of the camera; immediate skips its smoothing.
    virtual void UpdateCamera(bool immediate);
};

// The control in force, or null.
APP_API eSceneControl* Current();
APP_API void Current(eSceneControl* control);

}  // namespace xSceneControl
