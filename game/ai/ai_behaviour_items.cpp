// What the behaviour hands over: an elixir of the kinds a moment asks for,
// and its safety conditions to the safety-building tasks.
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_safety_params.h"
#include "game/ai/ai_task.h"
#include "game/inventoryitems/inventoryitems_elixir.h"

namespace Game::AI {

void Behaviour::UseElixir(std::initializer_list<int> kinds) { UseFirstElixir(Owner(), kinds); }

void Behaviour::GiveSafetyParams(Task& task)
{
    if (GoSafetyBuildingDynamicParams* params = GetSafetyDynamicParams())
        task.SetDynamicParams(params);
}

}  // namespace Game::AI
