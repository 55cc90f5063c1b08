#include "bench/game_demo_road.h"

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/msw_window.h"
#include "base/global_module.h"
#include "base/hr_time.h"
#include "bench/game_start.h"
#include "game/filesystem/filesystem_crypt_factory.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_demo_pilot.h"
#include "game/gamestates/gamestates_main_menu.h"
#include "io/archive_factory.h"
#include "io/file_cache.h"
#include "io/folders.h"
#include "io/repository.h"
#include "platform/window.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/support/state_tree_run.h"
#include "tests/support/setting_guard.h"
#include "tools/demo_data/demo_data_build.h"

namespace xBench {

namespace {

// A folder under the system's temporary folder for the program's life.
class eProgramFolder {
public:
    eProgramFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "varn_demo_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~eProgramFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    eProgramFolder(const eProgramFolder&) = delete;
    eProgramFolder& operator=(const eProgramFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const eProgramFolder& Folder()
{
    static const eProgramFolder folder;
    return folder;
}

// An environment variable set for a scope, then as it was.
class eEnvironment {
public:
    eEnvironment(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = getenv(name))
            saved_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~eEnvironment()
    {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    eEnvironment(const eEnvironment&) = delete;
    eEnvironment& operator=(const eEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// The working folder for a scope, then as it was.
class eWorkingFolder {
public:
    explicit eWorkingFolder(const std::string& folder) : saved_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~eWorkingFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(saved_, ignored);
    }
    eWorkingFolder(const eWorkingFolder&) = delete;
    eWorkingFolder& operator=(const eWorkingFolder&) = delete;

private:
    std::filesystem::path saved_;
};

// An empty repository, as a start of the program finds it, and again at
// the end. Archives open through the game's enciphering streams, as the
// first mounting of a process installs them (once a process: a later
// start-up finds them installed).
void EmptyRepository()
{
    xIo::xRepository::Clear();
    xIo::xRepository::skip_exts.clear();
    xIo::xRepository::skip_folders.clear();
    xIo::xSystem::xFile::PurgeEmpty(&FileSystem::Crypt::StreamFactory::Instance());
}

// The offscreen display never brings a window in front, and the splash
// waits (at most 2 s) for the desktop to do so. The benchmark's desktop
// gives the focus to the next window made, as a desktop gives it to a
// program's first window: the start-up's splash.
class eFocusForTheNextWindow {
public:
    eFocusForTheNextWindow() : video_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    {
        if (!video_)
            return;
        // Windows are numbered in the order they are made.
        SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
        if (probe == nullptr)
            return;
        const Uint32 next = SDL_GetWindowID(probe) + 1;
        SDL_DestroyWindow(probe);
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.windowID = next;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        SDL_PushEvent(&focus);
    }
    // The window was made by then: the video system stays with its users.
    ~eFocusForTheNextWindow()
    {
        if (video_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    eFocusForTheNextWindow(const eFocusForTheNextWindow&) = delete;
    eFocusForTheNextWindow& operator=(const eFocusForTheNextWindow&) = delete;

private:
    bool video_;
};

}  // namespace

const std::string& eDemoRoad::SetFolder()
{
    static const std::string folder = [] {
        StartGameOnce();
        const std::string bin = Folder().Path() + "/bin";
        EmptyRepository();
        DemoData::Build({VARN_DEMO_SOURCE, VARN_SHADER_DIR, bin, VARN_DEJAVU_SANS});
        // What the set's writers made without a scene.
        xScene::Close();
        GlobalDestroy("scene");
        GlobalDestroy("app");
        GlobalDestroy("mod");
        EmptyRepository();
        // Archives open as plain files again until a road starts.
        xIo::xSystem::xFile::PurgeEmpty(nullptr);
        return bin;
    }();
    return folder;
}

std::string eDemoRoad::SetKey()
{
    std::ifstream file(std::string(VARN_DEMO_SOURCE) + "archive_key.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return text.substr(0, text.find_first_of(" \t\r\n"));
}

// Members in the order the road is made; they go in the reverse one.
struct eDemoRoad::eState {
    explicit eState(const char* deviceKind)
        : documents("XDG_DOCUMENTS_DIR", Folder().Path() + "/docs"),
          working(SetFolder()),
          device("v_device", deviceKind)
    {
    }

    eEnvironment documents;
    eWorkingFolder working;
    xTest::eSetting<string> device;
    xTest::eSetting<bool> cursor{"vhprogramCursor", false};
    xTest::eSetting<string> level{"vhDemoLevel", ""};
    xTest::eSetting<string> key{"fs_archiveKey", SetKey()};
    const int64_t savedTickRate = eHRTimeImpl::tickPerMSec;
    StateTreeRun tree;
    std::unique_ptr<GameStates::DemoPilot> pilot;
};

eDemoRoad::eDemoRoad(const char* deviceKind)
{
    SetFolder();
    GlobalDestroy("mod");
    EmptyRepository();
    xIo::ResourcePath(xIo::eFileName(Folder().Path() + "/res/"));
    state_ = std::make_unique<eState>(deviceKind);

    state_->tree.Init();
    // As the application starts: the console knows every setting by name.
    GlobalCreate("app.start");
    g_firstProfileCheck = true;
    state_->pilot = std::make_unique<GameStates::DemoPilot>(state_->tree.manager);
    {
        const eFocusForTheNextWindow front;
        state_->tree.Startup();
    }
    // The window in front, as a user's is: an offscreen display never
    // gives it the focus, and a frame in the background waits for events.
    if (xApp::xMsw::eWindow* window = xApp::xMsw::Find(xRender::screen.HWnd())) {
        xPlatform::eWindowEvent focus;
        focus.kind = xPlatform::eWindowEvent::eKind::focusGained;
        window->Proc(focus);
    }
}

eDemoRoad::~eDemoRoad()
{
    // The cache thread the frames started reads nothing more.
    xIo::StopCacheThread();
    state_->pilot.reset();
    g_firstProfileCheck = false;
    GlobalDestroy("scene");
    GlobalDestroy("app.start");
    eHRTimeImpl::tickPerMSec = state_->savedTickRate;
    // The tree frees what the start-up made, the screen with its window.
    state_.reset();

    xScene::Close();
    GlobalDestroy("scene");
    GlobalDestroy("app");
    GlobalDestroy("mod");
    EmptyRepository();
    xIo::ResourcePath(xIo::eFileName());
    // The other benchmarks of the program find the start modules as they
    // left them.
    GlobalCreate("app.start");
}

bool eDemoRoad::Ready() const { return xRender::screen.D3D() != nullptr; }

bool eDemoRoad::Frame() { return Game::Application::Instance().Working(); }

bool eDemoRoad::ReachLevel(int frames)
{
    for (int i = 0; i < frames && Active() != kLevelState; ++i)
        Frame();
    return Active() == kLevelState;
}

std::string eDemoRoad::Active() const { return state_->tree.Active(); }

bool eDemoRoad::SetScreen1024x768()
{
    const int mode = xRender::screen_info.FindMode({1024, 768}, 32, 0);
    return mode >= 0 && xRender::screen.SetMode(*xRender::screen_info.ModeInfo(mode), true);
}

}  // namespace xBench
