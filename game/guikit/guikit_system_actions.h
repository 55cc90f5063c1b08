#pragma once
// The actions the framework registers itself: "DefaultAction", answered
// for names that are not registered, "OpenWindow" and "CloseWindow".
//
//     GUI::ActionsManager::Instance().GetAction("CloseWindow")->ActionExecute(root, owner, source, 0);
//     // the open window of root's name closes; the log gets "CloseWindow: MENU_MAIN"
#include "game/game_api.h"
#include "game/guikit/guikit_action.h"

namespace GUI {

class ActionsManager;

// Logs the missing name of its parameter "action_name" to the error log,
// then reports "Action not found.\r\nSee log for details".
class GAME_API DefaultAction : public Action {
public:
    DefaultAction() : Action(true, "DefaultAction") {}
    void ActionExecute(BaseComponent* root, BaseComponent* owner, BaseComponent* source, int argument) override;
};

// Opens nothing: reports "Action Execure OpenWindow".
class GAME_API OpenWindow : public Action {
public:
    OpenWindow() : Action(true, "OpenWindow") {}
    void ActionExecute(BaseComponent* root, BaseComponent* owner, BaseComponent* source, int argument) override;
};

// Closes the open window of the root's name, else of its parameter
// "window_name"; logs "CloseWindow: " and the name in every case.
class GAME_API CloseWindow : public Action {
public:
    CloseWindow() : Action(true, "CloseWindow") {}
    void ActionExecute(BaseComponent* root, BaseComponent* owner, BaseComponent* source, int argument) override;
};

// The system actions in their order, made by the manager's constructor.
void RegisterSystemActions(ActionsManager& manager);

}  // namespace GUI
