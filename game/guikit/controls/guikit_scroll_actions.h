#pragma once
// The actions the standard list's scroll buttons run: one item back
// ("ActionScrollToPrevItem") or on ("ActionScrollToNextItem") when the
// firing button's parent is a list; anywhere else they do nothing.
//
//     prev->AddEventAction(GUI::MT_MOUSELCLICK, "ActionScrollToPrevItem", true);
#include "game/game_api.h"
#include "game/guikit/guikit_action.h"

namespace GUI {

class GAME_API ActionScrollToPrevItem : public Action {
public:
    ActionScrollToPrevItem() : Action(true, "ActionScrollToPrevItem") {}
    void ActionExecute(BaseComponent* root, BaseComponent* owner, BaseComponent* source, int argument) override;
};

class GAME_API ActionScrollToNextItem : public Action {
public:
    ActionScrollToNextItem() : Action(true, "ActionScrollToNextItem") {}
    void ActionExecute(BaseComponent* root, BaseComponent* owner, BaseComponent* source, int argument) override;
};

}  // namespace GUI
