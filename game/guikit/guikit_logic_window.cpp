// The logic windows' look-up; their opening and closing go through the
// application.
#include "game/guikit/guikit_logic_window.h"

#include <map>

#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_stack_window.h"
#include "game/guikit/guikit_visual_window.h"

namespace GUI {
namespace {

// Exact names: the layouts name their windows so. Never destroyed, so that
// windows that outlive the program's statics still leave cleanly.
std::map<string, LogicWindow*>& Windows()
{
    static auto* windows = new std::map<string, LogicWindow*>;
    return *windows;
}

}  // namespace

LogicWindow::LogicWindow(const string& name) : name_(name)
{
    Windows()[name_] = this;
    visualWindow_ = Application::Instance().GetVisualWindow(name_);
}

void Application::RebindLogicWindows()
{
    for (const auto& [name, window] : Windows())
        window->visualWindow_ = loadedWindows_->Find(window->name_);
}

const string& LogicWindow::GetName() const { return visualWindow_ ? visualWindow_->GetName() : name_; }

LogicWindow::~LogicWindow()
{
    Application::Instance().ForgetWindow(this);
    auto& windows = Windows();
    const auto found = windows.find(name_);
    if (found != windows.end() && found->second == this)
        windows.erase(found);
}

bool LogicWindow::Open(int32_t layer, uint32_t flag) { return Application::Instance().OpenWindow(this, layer, flag); }

bool LogicWindow::Close() { return Application::Instance().CloseWindow(this); }

bool LogicWindow::IsOpened() const { return Application::Instance().IsWindowOpened(this); }

bool LogicWindow::IsTopWindow() const { return Application::Instance().GetTopWindow() == this; }

LogicWindow* LogicWindow::Find(const string& name)
{
    const auto& windows = Windows();
    const auto found = windows.find(name);
    return found == windows.end() ? nullptr : found->second;
}

}  // namespace GUI
