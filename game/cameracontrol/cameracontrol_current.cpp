// The camera control in use.
#include "game/cameracontrol/cameracontrol_current.h"

#include <typeinfo>

#include "base/set.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"

namespace Game {
namespace {

// Answers each question from the control in use at the moment of the call, so no control is
// remembered here. The two key switches are console values found by name; one that already has the
// wanted value is left alone.
void SetKeys(const char* name, bool on)
{
    auto* set = static_cast<xSet::eSet<bool>*>(xSet::Search(name, &typeid(bool)));
    if (set->Value() == on)
        return;
    *set = on;
    // Comes after the assignment, so an observer that reads the value finds the new one.
    set->OnChanged();
}

}  // namespace

xSceneControl::eCameraControl* GetCurrentCameraControl()
{
    return xSceneControl::eCameraControl::Current();
}

VhCameraControl* GetVhCameraControl() { return dynamic_cast<VhCameraControl*>(GetCurrentCameraControl()); }

bool IsCameraFollowing() { return GetCurrentCameraControl()->Follow() != nullptr; }

void EnableCameraKeys(bool on)
{
    SetKeys("cam_enableWASD", on);
    SetKeys("cam_enableArrows", on);
}

}  // namespace Game
