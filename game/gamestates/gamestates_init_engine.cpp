// The engine's start-up state.
#include "game/gamestates/gamestates_init_engine.h"

#include "base/debug.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/gamestates/internal/init_engine_steps.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "game/stdlib/stdlib_report.h"
#include "platform/window.h"

// Brings the engine up by walking a table of steps once on activation, all of them sharing one
// Context. g_engineInitialised is set after the last step, so an exception out of a step leaves it
// false. From then on a frame event sends evBackToMainMenu, and a console request goes to
// OnConsoleLoadLevel.
bool g_engineInitialised = false;
string g_currentCampaignName;

namespace GameStates {

namespace {

// The same id as kEventGameFrame in gamestates_events.h; the two have to stay equal.
constexpr uint32_t kEventFrame = 7000064;
constexpr uint32_t kEventConsoleLoadLevel = 7000195;
constexpr xDebug::eWhere kInactiveWhere{"Source\\GameStateInitEngine", 1};

}  // namespace

bool GameStateInitEngine::OnActivate(eEvent& event)
{
    // One line a step, each timed from the one before; a step left out
    // takes no mark, so that the next one's time includes the gap.
    StdLib::StartupLog log("GameStateInitEngine");
    InitEngine::Context context{*this, event};
    size_t count = 0;
    const InitEngine::Step* steps = InitEngine::Steps(count);
    for (size_t i = 0; i < count; ++i) {
        const InitEngine::Step& step = steps[i];
        // A step without a runs test is unconditional.
        if (step.runs != nullptr && !step.runs())
            continue;
        // SetupWindows destroys the splash window and nulls this pointer, so the progress texts of
        // later steps are passed over.
        if (step.progress != nullptr && context.splash != nullptr)
            context.splash->SetTitle(step.progress);
        step.action(context);
        log.Step(step.label);
    }
    log.End();
    g_engineInitialised = true;
    return true;
}

bool GameStateInitEngine::ReceiveEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case kEventFrame:
        // Being inactive is only reported; evBackToMainMenu is sent all the same.
        if (!IsActive())
            Game::ReportError(kInactiveWhere, "Achtung!");
        eEvent(evBackToMainMenu).Send();
        break;
    case kEventConsoleLoadLevel:
        OnConsoleLoadLevel(event);
        break;
    default:
        break;
    }
    return false;
}

void GameStateInitEngine::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(kEventFrame);
    subscription.Subscribe(kEventConsoleLoadLevel);
}

}  // namespace GameStates
