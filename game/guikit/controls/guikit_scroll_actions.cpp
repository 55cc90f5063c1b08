// The scroll buttons' actions.
#include "game/guikit/controls/guikit_scroll_actions.h"

#include "game/guikit/controls/guikit_controls_list.h"

namespace GUI {

// Both actions turn a firing into one call on the owner: the cast to a list decides whether
// anything happens, and a null or different owner fails it quietly.
void ActionScrollToPrevItem::ActionExecute(BaseComponent*, BaseComponent* owner, BaseComponent*, int)
{
    if (auto* list = dynamic_cast<ControlsList*>(owner))
        list->ScrollBackward(true);
}

void ActionScrollToNextItem::ActionExecute(BaseComponent*, BaseComponent* owner, BaseComponent*, int)
{
    if (auto* list = dynamic_cast<ControlsList*>(owner))
        list->ScrollForward(true);
}

}  // namespace GUI
