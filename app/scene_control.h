#pragma once
// The scene control in force: what turns the user's input into camera
// motion. The main loop moves its camera once per frame, after the quant.
// Control kinds are registered by name.
//
//     if (xSceneControl::eSceneControl* control = xSceneControl::Current())
//         control->UpdateCamera(false);
//     xSceneControl::eSceneControlKind::Instances().First()->key;   // "free_fly"
//     const Vec3 ground = xSceneControl::ScreenToWorld(mouse->Position());
#include "app/app_api.h"
#include "base/intrusive_registrator.h"
#include "base/point2.h"
#include "geometry/vec3.h"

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
    // The ground under a point of the camera's screen space: where the
    // perspective camera's ray through it, from the near plane to the far
    // one, first meets the land or the water. False when it meets neither.
    virtual bool PickGround(const Vec3& screen, Vec3& world) const;
};

// The control in force, or null.
APP_API eSceneControl* Current();
APP_API void Current(eSceneControl* control);

// A pixel of the perspective camera's view port in the camera's screen
// space, for xRender::eCamera::UnXform: x from -1 at the left edge to 1 at
// the right, y from 1 at the top to -1 at the bottom, depth 0.
APP_API Vec3 ScreenToCamera(const ePoint2Generic<int>& pixel);
// The world point under the pixel: the ground the current control picks
// (without one, the land or the water the ray meets), else the ray's point
// at height 0.
APP_API Vec3 ScreenToWorld(const ePoint2Generic<int>& pixel);

}  // namespace xSceneControl

INTRUSIVE_REGISTRY_DECLARE(APP_API, xSceneControl::eSceneControlKind, xSceneControl::eSceneControl);
