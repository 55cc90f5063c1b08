// The application's start: seven steps, each timed in the start-up log,
// ending in the start-up event that brings the engine up.
#include <exception>

#include "base/event.h"
#include "base/set.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_demo_pilot.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_game_state_main.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_debug_trace.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "io/folders.h"

namespace Game {

namespace {

constexpr uint32_t kEventPlayerError = 7100044;
constexpr uint32_t kEventGameModeEntered = 13085;
constexpr uint32_t kEventSceneQuant = 13064;
constexpr const char* kSplashName = "localization/texts/Trellis/Textures/splashscreen.bmp";

// The setting is found by name and type; OnChanged() is called by hand after the assignment, and a
// value that already matches returns early without it.
void SetSplashName()
{
    auto* splash = static_cast<xSet::eSet<string>*>(xSet::Search("g_splash_name", &typeid(string)));
    if (splash->Value() == kSplashName)
        return;
    *splash = string(kSplashName);
    splash->OnChanged();
}

}  // namespace

void Application::Init()
{
    StdLib::StartupLog steps("Application::Init()");
    DEBUG_LOG(StdLib::LogManager::StdLog(), "Profile path: ", Debug::GetIndent() << xIo::ProfilePath().c_str());
    try {
        // Starting values for Quant(): 0.02 is a frame of 20 ms, handed to the multiplayer layer
        // until a real one is measured, and the zero stamp makes the first granted quant take the
        // current time as its start.
        frameDuration_ = 0.02f;
        quantStamp_ = 0;
        SetSplashName();
        steps.Step("Loading splash");
        eApplication::Init();
        steps.Step("init parent APP");
        SetHandler(kEventPlayerError, true);
        SetHandler(kEventGameModeEntered, true);
        SetHandler(kEventSceneQuant, true);
        steps.Step("subscribe messages");
        CreateGlobalObjects();
        steps.Step("Global objects constructors");
        stateManager_->Init(new GameStates::GameStateMain("."));
        // After the manager: each frame reaches the states before the pilot.
        demoPilot_ = std::make_unique<GameStates::DemoPilot>(*stateManager_);
        steps.Step("stateManager->Init");
        // Sent last, once the handlers are set and the manager has its root state, so that the
        // event finds both in place.
        eEvent(GameStates::evStartup).Send();
        steps.Step("evStartup().Send()");
    } catch (const std::exception& error) {
        // A standard exception from any step above ends here. Its text goes in as an argument, so
        // a percent sign in it is not read as a format.
        Debug::FatalError("%s", error.what());
    }
    steps.End();
}

}  // namespace Game
