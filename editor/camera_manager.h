#pragma once
// The editor's camera manager: the scene control of the camera-path panel.
// It keeps the trajectory and the key frame chosen in the panel; the game's
// own camera manager derives from it.
//
//     xSceneControl::eCameraManager* manager = bar->panel;
//     manager->trajectory = flights->Find("intro");   // null: none chosen
//     manager->keyFrame = 2;                          // -1: none chosen
#include <cstdint>

#include "app/scene_control.h"
#include "editor/editor_api.h"

namespace xHelper::xCamera {
class eTrajectory;
}

namespace xSceneControl {

class EDITOR_API eCameraManager : public eSceneControl {
public:
    // No trajectory and no key frame chosen.
    eCameraManager();
    ~eCameraManager() override;

    // The scene control's activation.
    void Activate(bool on) override;

    // The chosen trajectory (not owned); null for none.
    xHelper::xCamera::eTrajectory* trajectory = nullptr;
    // The chosen key frame's index in it; -1 for none.
    int32_t keyFrame = -1;
};

}  // namespace xSceneControl
