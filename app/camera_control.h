#pragma once
// The camera control: what moves the scene's perspective camera for the
// player (scrolling, zoom, pitch and yaw). One is current at a time; with
// none set the process's default one answers. The camera shaker is one
// object for the whole process, defined with the library's registrations.
//
//     xSceneControl::eCameraControl* control = xSceneControl::eCameraControl::Current();
//     control->Zoom(2.5f);              // farther by 2.5
//     control->Rotate(0.1f, 0.0f);      // pitch up by 0.1
//     xSceneControl::cameraShaker;
#include "app/app_api.h"
#include "app/camera_shaker.h"
#include "base/event.h"
#include "base/point2.h"
#include "geometry/vec2.h"

namespace xEntity {
class eEntity;
}

namespace xSceneControl {

class APP_API eCameraControl : public eEventable {
public:
    using eFollowMode = int;

    eCameraControl() = default;
    eCameraControl(const eCameraControl&) = default;
    eCameraControl& operator=(const eCameraControl&) = default;
    // Stops being current.
    ~eCameraControl() override;
    void HandleEvent(eEvent& event) override;
    // The scroll direction changed.
    virtual void OnMapMotion();
    // One step of the camera; dt counts tens of milliseconds.
    virtual void Update(bool immediate, float dt);
    // Follows the entity (null: none).
    virtual void Follow(xEntity::eEntity* entity, eFollowMode mode);
    // Back to the user's own view; nothing here.
    virtual void RestoreUserView();

    // The current control: the one set, else the default one.
    static eCameraControl* Current();
    // Sets the current control (null: the default one answers).
    static void Current(eCameraControl* control);
    static bool InvertMouseWheel();
    static void InvertMouseWheel(bool invert);

    // The scroll direction in screen steps; (0, 0) when not scrolling.
    ePoint2Generic<int> MapMotion() const { return mapMotion_; }
    // A new direction is stored and told to OnMapMotion.
    void MapMotion(ePoint2Generic<int> motion);
    // MapMotion of the components truncated toward zero.
    void Scroll(const Vec2& motion);
    // Ends a flight under way.
    void MotionStop();
    // The camera's distance changes by delta, within the allowed range.
    void Zoom(float delta) const;
    // Pitch up by dPitch (within the allowed range), yaw by -dYaw.
    void Rotate(float dPitch, float dYaw);
    // Places the sound listener at the camera.
    void UpdateListener();

private:
    ePoint2Generic<int> mapMotion_;
};

// The control that answers while none is set.
APP_API extern eCameraControl cameraControl;

}  // namespace xSceneControl
