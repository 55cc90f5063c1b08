// The hero's walk to the shop.
#include "game/ai/tasks/tasks_purchase_task.h"

#include "game/utility/utility_stored_entity.h"

namespace Game::AI {

const char PurchaseTask::kId[] = "PurchaseTask";
const char PurchaseTask::kNameKey[] = "#ai_PurchaseTask";
const char PurchaseTask::kIcon[] = "IMG_PurchaseTask";

PurchaseSuccess::~PurchaseSuccess() = default;

void PurchaseTask::OnStart()
{
    WalkingTaskOf::OnStart();
    xEntity::eEntity* building = Building();
    if (!building)
        Status(TaskStatus::Failed);
    else if (Owner())
        WalkTo(GroundOf(*building), kReach);
}

bool PurchaseTask::LoadOwnKey(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("building"))
        return false;
    success_ = std::make_unique<PurchaseSuccess>(0.0f, kId, Utility::LoadEntity(item, kId, "building"));
    return true;
}

void PurchaseTask::StoreOwnKeys(xIo::xSdl::eWriter& writer) const { Utility::StoreEntity(writer, "building", Building()); }

}  // namespace Game::AI
