#pragma once
// The actions the framework registers itself: "DefaultAction", answered
// for names that are not registered, "OpenWindow" and "CloseWindow"; the
// standard list's scroll actions are registered between them and the box's
// answers.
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
// The system message box's answers: with a source, the box (the firing
// root's window, else the parameter "window_name") cleared and closed when
// open, then the remembered game action run with the same arguments.
class GAME_API SystemMessageAnswer : public Action {
public:
    enum class Answer { Ok, Yes, No };
    SystemMessageAnswer(const string& name, Answer answer) : Action(true, name), answer_(answer) {}
    void ActionExecute(BaseComponent* root, BaseComponent* owner, BaseComponent* source, int argument) override;

private:
    Answer answer_;
};

class GAME_API _SysMsg_OK : public SystemMessageAnswer {
public:
    _SysMsg_OK() : SystemMessageAnswer("_SysMsg_OK", Answer::Ok) {}
};

class GAME_API _SysMsg_Yes : public SystemMessageAnswer {
public:
    _SysMsg_Yes() : SystemMessageAnswer("_SysMsg_Yes", Answer::Yes) {}
};

class GAME_API _SysMsg_No : public SystemMessageAnswer {
public:
    _SysMsg_No() : SystemMessageAnswer("_SysMsg_No", Answer::No) {}
};

void RegisterSystemActions(ActionsManager& manager);

}  // namespace GUI
