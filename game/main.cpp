// The game program: one copy per user, then the logs, the command line, the
// registrations and the start of the application.
#include <cstdlib>

#include "app/application.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/filesystem/filesystem_xml_merger.h"
#include "game/gamestates/gamestates_app_run.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_command_line.h"
#include "game/gamestates/gamestates_init_logs.h"
#include "game/gamestates/gamestates_single_instance.h"
#include "platform/quit_request.h"

namespace {

xApp::eApplication& TheApplication() { return Game::Application::Instance(); }

} // namespace

int main()
{
    // Before anything touches the logs, which are the running copy's.
    if (!CheckSingleInstance(InstanceLockName(std::getenv("HOME")))) {
        ShowAnotherCopyRunning();
        return 0;
    }
    InitLogsAtStatic logs;
    ReadCommandLine(g_commandLine);
    // Before any resource is mounted.
    FileSystem::RegisterFileMergers();
    // Before anything is created by name.
    Game::RegisterAll();
    // A termination signal ends the game as its quit command does.
    xPlatform::CatchQuitSignals();
    return AppRun(xApp::HInstance(), &TheApplication);
}
