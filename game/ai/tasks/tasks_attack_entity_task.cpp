// The attack's id texts and its stored target.
#include "game/ai/tasks/tasks_attack_entity_task.h"

#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"

namespace Game::AI {

const char AttackEntityTask::kId[] = "AttackEntityTask";
const char AttackEntityTask::kNameKey[] = "#ai_AttackEntityTask";
const char AttackEntityTask::kIcon[] = "IMG_AttackEntityTask";

bool AttackEntityTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("target"))
        return false;
    // The path to it is planned again.
    success_ = std::make_unique<AttackEntitySuccess>(0.0f, kId, PathInfo(), Utility::LoadEntity(item, kId, "target"));
    return true;
}

void AttackEntityTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    Utility::StoreEntity(writer, "target", success_ ? success_->target.Get() : nullptr);
}

}  // namespace Game::AI
