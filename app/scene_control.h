#pragma once
// The scene control in force: what turns the user's input into camera
// motion. The main loop moves its camera once per frame, after the quant.
// Control kinds are registered by name.
//
//     if (xSceneControl::eSceneControl* control = xSceneControl::Current())
//         control->UpdateCamera(false);
//     xSceneControl::eSceneControlKind::Instances().First()->key;   // "free_fly"
#include "app/app_api.h"
#include "base/intrusive_registrator.h"

namespace xSceneControl {

class eSceneControl;
// A control kind's record: its name and what makes one.
using eSceneControlKind = eIntrusiveRegInfo<eSceneControl, const char*>;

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

INTRUSIVE_REGISTRY_DECLARE(APP_API, xSceneControl::eSceneControlKind, xSceneControl::eSceneControl);
