// The top of the window stack.
#include "game/gui/gui_window_stack.h"

#include "base/text.h"
#include "game/guikit/guikit_logic_window.h"

namespace Game::Ui {
namespace {

// Passes questions about the top window to the GUI application and can record the stack before
// closing it. The flag, not the list's size, marks the record as taken, so an empty stack counts
// as saved too.
std::vector<std::pair<string, int32_t>> savedStack;
bool stackSaved = false;

}  // namespace

bool IsTopWindow(const string& name) { return EqualNoCase(GUI::Application::Instance().GetTopWindowName(), name); }

bool IsGameWindowOnTop() { return IsTopWindow("GAME_WINDOW"); }

void SetTopWindow(const string& name) { GUI::Application::Instance().SetTopWindowName(name); }

void CloseAllWindows(bool saveStack)
{
    GUI::Application& application = GUI::Application::Instance();
    if (saveStack && !stackSaved) {
        stackSaved = true;
        // Runs before the close, while the application still lists the windows; names and layers
        // are stored instead of pointers, so the record doesn't depend on the windows' lifetime.
        for (const GUI::LogicWindow* window : application.GetWindows())
            savedStack.emplace_back(window->GetName(), application.GetLayer(*window));
    }
    application.CloseAllWindows();
}

const std::vector<std::pair<string, int32_t>>& SavedWindowStack() { return savedStack; }

void ForgetSavedWindowStack()
{
    savedStack.clear();
    stackSaved = false;
}

}  // namespace Game::Ui
