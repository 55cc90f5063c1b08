// The current scene control.
#include "app/scene_control.h"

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
