// The game program: one copy per user, then the logs, the command line, the
// registrations and the start of the application.
#include <cstdlib>

#include "app/application.h"
#include "base/set.h"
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

// The packages delivered with the program are keyed with this archive key
// (the demo set's, a build definition; not secret).
void SetArchiveKey()
{
    auto* key = static_cast<xSet::eSet<string>*>(xSet::Search("fs_archiveKey", &typeid(string)));
    *key = string(VARN_ARCHIVE_KEY);
    key->OnChanged();
}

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
    SetArchiveKey();
    // Before anything is created by name.
    Game::RegisterAll();
    // A termination signal ends the game as its quit command does.
    xPlatform::CatchQuitSignals();
    return AppRun(xApp::HInstance(), &TheApplication);
}
