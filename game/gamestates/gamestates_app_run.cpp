#include "game/gamestates/gamestates_app_run.h"

#include <exception>
#include <filesystem>

#include "game/gamestates/gamestates_init_logs.h"
#include "game/gui/gui_default_scene_io_detector.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "io/folders.h"
#include "platform/process_info.h"
#include "platform/thread.h"

string g_profilePath;

namespace {

// The processor the main loop, rendering and the game logic run on.
constexpr int mainProcessor = 0;

} // namespace

AppRunSeam DefaultAppRunSeam()
{
    return {&DefaultStartupChecks(), &DefaultModuleLoader(), g_moduleList};
}

string ProgramFolder() { return FileUtils::ExtractFilePath(string(xPlatform::ExecutablePath())); }

int AppRun(xApp::HINSTANCE instance, ApplicationGetter application, const AppRunSeam& seam)
{
    // Relative data paths are the program folder's.
    const string folder = ProgramFolder();
    std::error_code ignored;
    std::filesystem::current_path(folder.c_str(), ignored);

    RunStartupChecks(*seam.checks, xPlatform::ExecutablePath());

    ModuleTable modules;
    LoadModuleList(seam.moduleList, folder, modules, *seam.loader);

    // The entry started the logs already; this only makes sure of it.
    InitLogsAtStatic logs;
    g_profilePath = xIo::ProfilePath();
    // Skipped where that processor does not exist.
    xPlatform::BindCurrentThread(mainProcessor);

    static Game::Ui::eDefaultSceneIODetector sceneIODetector;

    try {
        application().Run(instance);
    } catch (const std::exception& error) {
        Debug::FatalError("%s", error.what());
    }

    modules.FreeAll(*seam.loader);
    return 0;
}
