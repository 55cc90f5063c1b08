// The logic windows' look-up and their stack.
#include "game/guikit/guikit_logic_window.h"

#include <algorithm>
#include <map>

#include "game/guikit/guikit_base_component.h"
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

const string& LogicWindow::GetName() const { return visualWindow_ ? visualWindow_->GetName() : name_; }

LogicWindow::~LogicWindow()
{
    Application& application = Application::Instance();
    application.Remove(*this, false);
    application.GetWindowStack().Remove(this);
    auto& windows = Windows();
    const auto found = windows.find(name_);
    if (found != windows.end() && found->second == this)
        windows.erase(found);
}

void LogicWindow::Open(int32_t layer, uint32_t flag) { Application::Instance().Insert(*this, layer, flag); }

void LogicWindow::Close() { Application::Instance().Remove(*this, true); }

bool LogicWindow::IsOpened() const { return Application::Instance().GetLayer(*this) >= 0; }

bool LogicWindow::IsTopWindow() const
{
    const auto windows = Application::Instance().GetWindows();
    return !windows.empty() && windows.back() == this;
}

LogicWindow* LogicWindow::Find(const string& name)
{
    const auto& windows = Windows();
    const auto found = windows.find(name);
    return found == windows.end() ? nullptr : found->second;
}

Application& Application::Instance()
{
    // Never destroyed, like the look-up.
    static auto* application = new Application;
    return *application;
}

Application::Application()
    : windowStack_(std::make_unique<StackWindow>()), loadedWindows_(std::make_unique<LoadedWindowsTable>(*windowStack_))
{
}

Application::~Application() = default;

VisualWindow* Application::GetVisualWindow(const string& name) const { return loadedWindows_->Find(name); }

void Application::CloseAllWindows()
{
    while (!stack_.empty())
        stack_.back().window->Close();
}

std::vector<const LogicWindow*> Application::GetWindows() const
{
    std::vector<const LogicWindow*> windows;
    for (const Entry& entry : stack_)
        windows.push_back(entry.window);
    return windows;
}

int32_t Application::GetLayer(const LogicWindow& window) const
{
    for (const Entry& entry : stack_)
        if (entry.window == &window)
            return entry.layer;
    return -1;
}

void Application::Insert(LogicWindow& window, int32_t layer, uint32_t flag)
{
    std::erase_if(stack_, [&](const Entry& entry) { return entry.window == &window; });
    // Above its own layer and the lower ones, below the higher ones.
    const auto at = std::find_if(stack_.begin(), stack_.end(), [&](const Entry& entry) { return entry.layer > layer; });
    stack_.insert(at, Entry{&window, layer});
    calls_.push_back(WindowCall{window.GetName(), true, layer, flag});
    TopChanged();
}

void Application::Remove(LogicWindow& window, bool record)
{
    const auto removed = std::erase_if(stack_, [&](const Entry& entry) { return entry.window == &window; });
    if (record)
        calls_.push_back(WindowCall{window.GetName(), false, 0, 0});
    if (removed > 0)
        TopChanged();
}

LogicWindow* Application::FindOpenWindow(const string& name) const
{
    for (const Entry& entry : stack_)
        if (entry.window->GetName() == name)
            return entry.window;
    return nullptr;
}

void Application::TopChanged() { topName_ = stack_.empty() ? string() : stack_.back().window->GetName(); }

}  // namespace GUI
