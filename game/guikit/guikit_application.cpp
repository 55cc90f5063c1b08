// The GUI application: the one instance and what it owns.
#include "game/guikit/guikit_application.h"

#include "game/guikit/guikit_interface_message.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_stack_window.h"

namespace GUI {

Application& Application::Instance()
{
    // Never destroyed: logic windows that outlive the program's statics
    // still leave its stack cleanly.
    static auto* application = new Application;
    return *application;
}

Application& GetApplication() { return Application::Instance(); }

Application::Application()
    : windowStack_(std::make_unique<StackWindow>()), loadedWindows_(std::make_unique<LoadedWindowsTable>(*windowStack_))
{
}

Application::~Application() = default;

VisualWindow* Application::GetVisualWindow(const string& name)
{
    if (designMode_ && !loadedWindows_->Find(name))
        LoadWindow(name);
    return loadedWindows_->Find(name);
}

}  // namespace GUI
