// A key's press and release as a click of a component.
#include "game/guikit/guikit_mouse_click_detector.h"

#include "game/guikit/controls/guikit_visual_component.h"

namespace GUI {

int MouseClickDetector::Process(VisualComponent* component, const InputEvent& event)
{
    if (component == nullptr) {
        pressed_ = false;
        return 0;
    }
    if (event.Has(InputEvent::kPressed)) {
        pressed_ = true;
        component->OnMouseDown(event);
        return 2;
    }
    if (event.Has(InputEvent::kReleased) && pressed_) {
        pressed_ = false;
        component->OnMouseUp(event);
        component->ProcessMouseClick(event);
        return 2;
    }
    pressed_ = false;
    return 0;
}

}  // namespace GUI
