// The framework's own actions.
#include "game/guikit/guikit_system_actions.h"

#include "game/guikit/controls/guikit_scroll_actions.h"
#include "game/guikit/guikit_actions_manager.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_message_box.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {

// The name that was looked up arrives in the parameter "action_name"; without one the action ends
// silently. The log line is written before the assertion, whose text sends the reader to the log.
void DefaultAction::ActionExecute(BaseComponent*, BaseComponent*, BaseComponent*, int)
{
    const string missing = GetParameters().GetValue("action_name", false);
    if (missing.empty())
        return;
    GUI_LOG_AS(StdLib::LogManager::StdErr(), "ActionExecute", "Action not found for " << missing);
    AssertEx(false, "Action not found.\r\nSee log for details");
}

void OpenWindow::ActionExecute(BaseComponent*, BaseComponent*, BaseComponent*, int)
{
    AssertEx(false, "Action Execure OpenWindow");
}

void CloseWindow::ActionExecute(BaseComponent* root, BaseComponent*, BaseComponent*, int)
{
    // The window the firing component lies in wins over the parameter.
    const string name = root ? root->GetName() : GetParameters().GetValue("window_name", false);
    // A name that matches no open window closes nothing, but the log line below is still written.
    if (LogicWindow* window = Application::Instance().FindOpenedWindow(name))
        window->Close();
    GUI_LOG_AS(StdLib::LogManager::StdLog(), "ActionExecute", "CloseWindow: " << name);
}

// Closes the box first and runs the game's action afterwards, so that action already finds the box
// closed and may open another window. Without a source neither step happens.
void SystemMessageAnswer::ActionExecute(BaseComponent* root, BaseComponent* owner, BaseComponent* source,
                                        int argument)
{
    if (source == nullptr)
        return;
    const string name = root ? root->GetName() : GetParameters().GetValue("window_name", false);
    // A box that is not open does not end the answer: the remembered action is still looked up and
    // run.
    if (LogicWindow* window = Application::Instance().FindOpenedWindow(name)) {
        ResetSystemMessageBox(name);
        window->Close();
    }
    const SystemMessageActions& answers = GetSystemMessageActions();
    // The answers are read after the box was reset and closed, so a change made by those calls
    // counts here. An empty name means that the answer just closes the box.
    const string& action = answer_ == Answer::Ok ? answers.ok : answer_ == Answer::Yes ? answers.yes : answers.no;
    if (action.empty())
        return;
    Action* game = ActionsManager::Instance().GetAction(action);
    // A disabled action is passed over silently. One that runs receives the box's own root, owner
    // and source, not those of the component that asked for the box.
    if (game && game->IsEnabled())
        game->ActionExecute(root, owner, source, argument);
}

// Hands each new action over as a bare pointer and keeps none, so the manager is left as its
// holder. DefaultAction is not registered here.
void RegisterSystemActions(ActionsManager& manager)
{
    manager.RegisterAction(new OpenWindow);
    manager.RegisterAction(new CloseWindow);
    manager.RegisterAction(new ActionScrollToPrevItem);
    manager.RegisterAction(new ActionScrollToNextItem);
    manager.RegisterAction(new _SysMsg_OK);
    manager.RegisterAction(new _SysMsg_Yes);
    manager.RegisterAction(new _SysMsg_No);
}

}  // namespace GUI
