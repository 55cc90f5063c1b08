#pragma once
// The standard list as its scroll buttons' actions see it: a visual
// component that moves its view one item back or on. The scroll buttons
// are the list's children, so their clicks reach it as the owner of the
// firing component.
//
//     if (auto* list = dynamic_cast<GUI::ControlsList*>(owner))
//         list->ScrollForward(true);   // one item on, as its next button asks
#include "game/game_api.h"
#include "game/guikit/controls/guikit_visual_component.h"

namespace GUI {

class GAME_API ControlsList : public VisualComponent {
public:
    // One item back or on; byButton tells a scroll button's click from the
    // mouse wheel. A list without items has nothing to move.
    virtual void ScrollBackward(bool byButton);
    virtual void ScrollForward(bool byButton);
};

}  // namespace GUI
