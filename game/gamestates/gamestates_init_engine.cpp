// The engine's start-up state.
#include "game/gamestates/gamestates_init_engine.h"

#include "base/debug.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_state_helpers.h"
#include "game/gamestates/gamestates_state_manager.h"
#include "game/gui/gui_init.h"
#include "game/spawn/spawn_global_programs_db.h"

bool g_engineInitialised = false;

namespace GameStates {

namespace {

constexpr uint32_t kEventFrame = 7000064;
constexpr uint32_t kEventConsoleLoadLevel = 7000195;
constexpr xDebug::eWhere kInactiveWhere{"Source\\GameStateInitEngine", 1};

}  // namespace

bool GameStateInitEngine::OnActivate(eEvent& event)
{
    State::OnActivate(event);
    // The GUI's windows the menus open, in the standard layout.
    Game::InitGUI(false);
    // The spawn programs every mission may name.
    Game::Application::Instance().GetGlobalSpawnPrograms().Load();
    g_engineInitialised = true;
    return true;
}

bool GameStateInitEngine::ReceiveEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case kEventFrame:
        if (!IsActive())
            xDebug::Error(kInactiveWhere, "Achtung!");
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
