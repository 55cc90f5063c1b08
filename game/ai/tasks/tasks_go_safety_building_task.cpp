// The ordinary retreat.
#include "game/ai/tasks/tasks_go_safety_building_task.h"

#include "game/ai/ai_settings.h"
#include "game/ai/tasks/internal/tasks_usable_building.h"
#include "game/sound/sound_ask_manager.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// Carries out an ordinary retreat into a shelter, with a remark at the start, and decides whether
// enemies are ignored on the way. That decision rests on isOrder_, which Setup takes from the
// parameters, OnStop clears and the stored form keeps.
const char GoSafetyBuildingTask::kId[] = "GoSafetyBuildingTask";
const char GoSafetyBuildingTask::kNameKey[] = "#ai_GoSafetyBuildingTask";
const char GoSafetyBuildingTask::kIcon[] = "IMG_InBuilding";

void GoSafetyBuildingTask::Setup(StaticParams* params, Success* success)
{
    ShelterTaskOf::Setup(params, success);
    // Null parameters or those of another type fail the cast and leave the flag as it was.
    if (const auto* own = dynamic_cast<const GoSafetyBuildingStaticParams*>(params))
        isOrder_ = own->second;
}

void GoSafetyBuildingTask::OnStart()
{
    ShelterTaskOf::OnStart();
    static const eTag ask("go_safety_building_lazy");
    Sound::AskManager::PlayAsk(Owner(), ask);
}

void GoSafetyBuildingTask::OnStop()
{
    ShelterTaskOf::OnStop();
    isOrder_ = false;
}

bool GoSafetyBuildingTask::HandlesAttacker(xEntity::eEntity* enemy)
{
    // True passes the enemy by. The comparison is strict: with a setting of 30, a unit at 29 per
    // cent keeps retreating and one at exactly 30 does not ignore the enemy, unless ordered.
    return isOrder_ || !enemy || HealthPercent(Owner()) < Settings::goSafetyBuildingOnDamageHealth;
}

bool GoSafetyBuildingTask::LoadOwnKey(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("is_order"))
        return false;
    item >> isOrder_;
    return true;
}

void GoSafetyBuildingTask::StoreOwnKeys(xIo::xSdl::eWriter& writer) const { writer["is_order"] << isOrder_; }

}  // namespace Game::AI
