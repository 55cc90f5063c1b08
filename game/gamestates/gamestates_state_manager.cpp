// The state tree's owner and its events.
#include "game/gamestates/gamestates_state_manager.h"

#include <cstddef>
#include <typeinfo>

#include "base/debug.h"
#include "game/stdlib/stdlib_debug.h"

namespace GameStates {
namespace {

constexpr xDebug::eWhere kManagerWhere{"Source\\GameStateManager", 1};

}  // namespace

StateManager::~StateManager()
{
    inDestructor = true;
    delete mainGameState;
    mainGameState = nullptr;
    inDestructor = false;
    RemoveHandlers();
}

void StateManager::HandleEvent(eEvent& event)
{
    if (!mainGameState)
        xDebug::Error(kManagerWhere, "GameStateManger has no main state at all.");
    if (inDestructor)
        xDebug::Error(kManagerWhere, "GameStateManager has recvieved event " + xDebug::TypeName(typeid(eEventData)) +
                                         " during destructor call.");
    mainGameState->ReceiveEvent(event);
}

void StateManager::Subscribe(uint32_t eventId)
{
    SetHandler(eventId, true);
}

void StateManager::Init(IStateTreeItem* main_game_state)
{
    // The expression is the report's text, written as the report shows it.
    Assert(main_game_state != NULL);
    if (!main_game_state)
        return;
    main_game_state->Init();
    mainGameState = main_game_state;
    mainGameState->SubscribeEvents(*this);
}

string& StateManager::GetActiveStateName(string& out)
{
    // Before Init there is no tree to name a state of.
    if (!mainGameState) {
        out.clear();
        return out;
    }
    return mainGameState->GetActiveStateName(out);
}


}  // namespace GameStates
