// The current scene control and the registry of control kinds.
#include "app/scene_control.h"

#include "base/intrusive_registrator_head.h"

INTRUSIVE_REGISTRY(APP_API, xSceneControl::eSceneControlKind, xSceneControl::eSceneControl);

namespace xSceneControl {

namespace {

eSceneControl* current = nullptr;

}  // namespace

eSceneControl::~eSceneControl()
{
    if (current == this)
        current = nullptr;
}

void eSceneControl::UpdateCamera(bool) {}

eSceneControl* Current() { return current; }

void Current(eSceneControl* control) { current = control; }

}  // namespace xSceneControl
