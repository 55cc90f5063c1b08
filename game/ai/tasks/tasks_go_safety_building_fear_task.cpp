// The retreat out of fear.
#include "game/ai/tasks/tasks_go_safety_building_fear_task.h"

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/sound/sound_ask_manager.h"

namespace Game::AI {
namespace {

// The elixir type "speed".
constexpr int kSpeedElixir = 6;

}  // namespace

const char GoSafetyBuildingFearTask::kId[] = "GoSafetyBuildingFearTask";
const char GoSafetyBuildingFearTask::kNameKey[] = "#ai_GoSafetyBuildingFearTask";
const char GoSafetyBuildingFearTask::kIcon[] = "IMG_GoSafetyBuildingTask";

// GoSafetyBuildingMovement::Start clears the unit's emotion, so fear has to be set after any start
// of that movement or it would be wiped; here the base start comes first for that reason to hold.
void GoSafetyBuildingFearTask::OnStart()
{
    ShelterTaskOf::OnStart();
    static const eTag ask("go_safety_building_fear");
    static const eTag emotion("fear");
    xEntity::eEntity* unit = Owner();
    Sound::AskManager::PlayAsk(unit, ask);
    EmotionsManager::SetEmotion(unit, emotion);
    // A unit without a Behaviour still flees with the remark and the emotion; it only goes without
    // the elixir.
    const Behaviour* behaviour = Extender<Behaviour>(unit);
    if (behaviour && behaviour->UseSpeedElixir())
        UseFirstElixir(unit, {kSpeedElixir});
}

}  // namespace Game::AI
