// The application's start: seven steps, each timed in the std log, ending
// in the start-up event that brings the engine up.
#include <cstdio>
#include <exception>

#include "base/event.h"
#include "base/hr_time.h"
#include "base/set.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_game_state_main.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_debug_trace.h"
#include "game/stdlib/stdlib_log.h"
#include "io/folders.h"

namespace Game {

namespace {

constexpr uint32_t kEventPlayerError = 7100044;
constexpr uint32_t kEventGameModeEntered = 13085;
constexpr uint32_t kEventSceneQuant = 13064;
constexpr const char* kSplashName = "localization/texts/Trellis/Textures/splashscreen.bmp";
constexpr const char* kInitName = "Application::Init()";

// Seconds with four decimals.
string Seconds(float seconds)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", 4, static_cast<double>(seconds));
    return text;
}

// The steps' times: each the seconds since the one before.
class StepLog {
public:
    StepLog() : start_(eHRTimeImpl::Current()), last_(start_) {}

    // The line's text for the step that ends now.
    string Took(const char* label)
    {
        const uint64_t now = eHRTimeImpl::Current();
        const string seconds = Seconds(eHRTimeImpl::ToSecond(static_cast<int64_t>(now - last_)));
        last_ = now;
        return string(">> ") + label + " started in " + seconds + " s";
    }
    float Total() const { return eHRTimeImpl::ToSecond(static_cast<int64_t>(last_ - start_)); }

private:
    uint64_t start_;
    uint64_t last_;
};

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
    std::ostream& log = StdLib::LogManager::StdLog();
    StepLog steps;
    DEBUG_LOG(log, "Startup", Debug::GetIndent() << ">>>> " << kInitName << " starting...");
    Debug::IncIndent();
    DEBUG_LOG(log, "Profile path: ", Debug::GetIndent() << xIo::ProfilePath().c_str());
    try {
        frameDuration_ = 0.02f;
        quantStamp_ = 0;
        SetSplashName();
        DEBUG_LOG(log, "Startup", Debug::GetIndent() << steps.Took("Loading splash"));
        eApplication::Init();
        DEBUG_LOG(log, "Startup", Debug::GetIndent() << steps.Took("init parent APP"));
        SetHandler(kEventPlayerError, true);
        SetHandler(kEventGameModeEntered, true);
        SetHandler(kEventSceneQuant, true);
        DEBUG_LOG(log, "Startup", Debug::GetIndent() << steps.Took("subscribe messages"));
        CreateGlobalObjects();
        DEBUG_LOG(log, "Startup", Debug::GetIndent() << steps.Took("Global objects constructors"));
        stateManager_->Init(new GameStates::GameStateMain("."));
        DEBUG_LOG(log, "Startup", Debug::GetIndent() << steps.Took("stateManager->Init"));
        eEvent(GameStates::evStartup).Send();
        DEBUG_LOG(log, "Startup", Debug::GetIndent() << steps.Took("evStartup().Send()"));
    } catch (const std::exception& error) {
        Debug::FatalError("%s", error.what());
    }
    Debug::DecIndent();
    DEBUG_LOG(log, "Startup",
              Debug::GetIndent() << ">>>> " << kInitName << " started in " << Seconds(steps.Total()) << " s");
}

}  // namespace Game
