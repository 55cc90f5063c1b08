// The application's windows: every open and close goes to the window stack.
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_stack_window.h"

namespace GUI {

bool Application::OpenWindow(LogicWindow* window, int32_t layer, uint32_t flag)
{
    if (window == nullptr)
        return false;
    if (designMode_) {
        // Layouts load on demand in design mode.
        if (!LoadWindow(window->name_))
            return false;
        window->visualWindow_ = loadedWindows_->Find(window->name_);
    }
    calls_.push_back(WindowCall{window->GetName(), true, layer, flag});
    namedTop_.reset();
    windowStack_->Push(window, layer, flag);
    if (BaseComponent* root = window->GetRootComponent())
        Localize(root);
    return true;
}

bool Application::CloseWindow(LogicWindow* window)
{
    if (window == nullptr)
        return false;
    calls_.push_back(WindowCall{window->GetName(), false, 0, 0});
    namedTop_.reset();
    windowStack_->Remove(window);
    SafeConvertCurrentMessage();
    return true;
}

void Application::CloseAllWindows()
{
    // The stack's own clearing, each top window closed as a caller would.
    while (LogicWindow* top = windowStack_->GetTop())
        CloseWindow(top);
    windowStack_->Clear();
    namedTop_.reset();
}

void Application::ForgetWindow(LogicWindow* window)
{
    // A stashed window that goes away must not be opened again.
    windowStack_->ForgetSaved(window);
    if (!windowStack_->Contains(window))
        return;
    namedTop_.reset();
    windowStack_->Remove(window);
}

bool Application::SaveWindowsStack() { return windowStack_->SaveWindows(); }

bool Application::RestoreWindowsStack()
{
    namedTop_.reset();
    return windowStack_->RestoreWindows();
}

void Application::DumpWindowsStack() const { windowStack_->Dump(); }

bool Application::IsWindowOpened(const LogicWindow* window) const { return windowStack_->Contains(window); }

LogicWindow* Application::FindOpenedWindow(const string& name) const { return windowStack_->FindWindowByName(name); }

LogicWindow* Application::GetTopWindow() const { return windowStack_->GetTop(); }

string Application::GetTopWindowName() const
{
    if (namedTop_)
        return *namedTop_;
    const LogicWindow* top = windowStack_->GetTop();
    return top ? top->GetName() : string();
}

std::vector<const LogicWindow*> Application::GetWindows() const
{
    std::vector<const LogicWindow*> windows;
    const std::vector<StackEntry>& entries = windowStack_->GetEntries();
    for (auto at = entries.rbegin(); at != entries.rend(); ++at)
        windows.push_back(at->window);
    return windows;
}

int32_t Application::GetLayer(const LogicWindow& window) const
{
    return windowStack_->Contains(&window) ? windowStack_->FindEntry(&window).layer : -1;
}

}  // namespace GUI
