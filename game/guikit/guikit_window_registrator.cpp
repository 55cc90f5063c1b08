// The look-up of the singleton logic windows.
#include "game/guikit/guikit_window_registrator.h"

#include "game/stdlib/stdlib_report.h"

namespace GUI {
namespace {

constexpr xDebug::eWhere kMissingWindow{"GUI/LogicWindowRegistrator", 0};

}  // namespace

LogicWindow* GetRegisteredWindow(const char* name)
{
    LogicWindow* window = LogicWindow::Find(name);
    if (window == nullptr)
        Game::ReportError(kMissingWindow, string("LogicWindow '") + name + "' does not exist!");
    return window;
}

}  // namespace GUI
