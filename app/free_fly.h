#pragma once
// The free-fly control ("free_fly"): flies the perspective camera freely
// with the keys (W, S, A, D, Space, C), game pad 0's sticks and triggers,
// the wheel and middle-button mouse look. While it is current its own
// camera control replaces the default one. Input adds to six rates; each
// camera step clamps them, moves and turns the camera by them and lets
// them decay, which gives the flight its inertia.
//
//     xSceneControl::Current("free_fly");
#include "app/app_api.h"
#include "app/camera_control.h"
#include "app/scene_control.h"

namespace xSceneControl {

class APP_API eCameraControlFreeFly : public eCameraControl {
public:
    struct eRates {
        float yaw = 0;      // turning about the vertical
        float pitch = 0;    // turning up and down
        float strafe = 0;   // sideways
        float glide = 0;    // along the view's horizontal part
        float lift = 0;     // along the camera's up
        float forward = 0;  // along the view
    };

    ~eCameraControlFreeFly() override;
    // One flight step of dt (tens of milliseconds): nothing while every
    // rate is at rest.
    void Update(bool immediate, float dt) override;

    eRates rates;
};

class APP_API eSceneControlFreeFly : public eSceneControl {
public:
    eSceneControlFreeFly();
    ~eSceneControlFreeFly() override;

    // The keys and the pad, while the scene view has the keyboard focus.
    void UpdateCamera(float dt) override;
    // On: its camera control current, the rates at rest, the camera one
    // unit behind its look-at point with the eye kept. Off: the default
    // camera control current.
    void Activate(bool on) override;
    // Mouse look with the middle button held.
    void OnMouse(const xUi::xInput::eEvent& event) override;
    void OnScroll(int notches) override;

    const eSceneControlKind* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    eCameraControlFreeFly& Camera() { return *camera_; }

    static eSceneControlKind ir_info;

private:
    eCameraControlFreeFly* camera_;
};

}  // namespace xSceneControl
