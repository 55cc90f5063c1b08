#pragma once
// The keyboard-only camera control the game flow makes when "cam_type" names
// another kind than "vh": W, S, A and D move the look-at point at a fixed
// speed over everything the engine's control does by itself. Every WASD
// control takes a speed set on another (event 7000296).
//
//     Game::WASDCameraControl control;
//     control.SetSpeed(12.0f);
//     control.Update(false, 1.6f);
#include "app/camera_control.h"
#include "game/game_api.h"

namespace xScript {
class eAtom;
}
namespace xRender {
class eCamera;
}

namespace Game {

struct CameraStructure;

class GAME_API WASDCameraControl : public xSceneControl::eCameraControl {
public:
    // Speed 8, hearing 7000296.
    WASDCameraControl();
    ~WASDCameraControl() override;
    WASDCameraControl(const WASDCameraControl&) = delete;
    WASDCameraControl& operator=(const WASDCameraControl&) = delete;

    // 7000296 of another WASD control: its speed is taken.
    void HandleEvent(eEvent& event) override;
    // The base's step, then the keys held while the scene view has the
    // keyboard focus, W, S, A and D in turn.
    void Update(bool useOwnTime, float step) override;

    // The speed in distance per unit of the update's step; told to the other
    // controls by 7000296.
    void SetSpeed(float speed);
    float Speed() const { return moveSpeed_; }

    // "vhSetCameraSpeed" (float) and "vhGetCameraSpeed".
    static xScript::eAtom* MakeSetSpeedCommand();
    static xScript::eAtom* MakeGetSpeedCommand();

private:
    float moveSpeed_ = 8.0f;
};

// The camera's position, field of view, height bounds, distance, view and
// yaw angles into the record; a null camera leaves it as it is.
GAME_API void GetCameraStructure(const xRender::eCamera* camera, CameraStructure& out);

}  // namespace Game
