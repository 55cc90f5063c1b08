// The engine's camera values, by name.
#include <typeinfo>

#include "base/set.h"
#include "game/cameracontrol/internal/cameracontrol_engine_settings.h"

namespace Game::CameraEngine {
namespace {

// Looks each engine value up by name at every call, so a change on the console counts from the
// next use. T goes into both the search and the cast, and the result is dereferenced: the name
// must be registered, with exactly that type.
template <class T>
xSet::eSet<T>& Setting(const char* name)
{
    return *static_cast<xSet::eSet<T>*>(xSet::Search(name, &typeid(T)));
}

}  // namespace

float DistanceMin() { return Setting<float>("cam_distanceMin").Value(); }
float DistanceMax() { return Setting<float>("cam_distanceMax").Value(); }
float ViewAngleMin() { return Setting<float>("cam_viewAngleMin").Value(); }
float ViewAngleMax() { return Setting<float>("cam_viewAngleMax").Value(); }
bool Clip() { return Setting<bool>("cam_clip").Value(); }
int LiftAuto() { return Setting<int>("cam_liftAuto").Value(); }
float LiftRadius() { return Setting<float>("cam_liftRadius").Value(); }

void ForbidMouseScroll()
{
    xSet::eSet<bool>& allow = Setting<bool>("r_allowMouseScroll");
    // ResetControl comes here at each reset; a value that is already off is not announced again.
    if (!allow.Value())
        return;
    allow = false;
    allow.OnChanged();
}

}  // namespace Game::CameraEngine
