// The hero at a party gathering: joining the candidates and the
// gathering's end.
#include "game/ai/tasks/tasks_casting_task.h"

#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/parts/parts_builder.h"
#include "game/ai/parts/parts_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_stored_entity.h"
#include "scene/entity/entity_notify.h"

namespace Game::AI {

const char CastingTask::kId[] = "CastingTask";
const char CastingTask::kNameKey[] = "#ai_CastingTask";
const char CastingTask::kIcon[] = "IMG_CastingTask";

void CastingTask::OnStart()
{
    WalkingTaskOf::OnStart();
    PartsObserver* observer = PartsObserver::Get();
    const KingdomDescriptor* kingdom = observer ? EntityNationality::CheckedFatherLand(Owner()) : nullptr;
    const PartsObserver::KingdomParts* entry = kingdom ? observer->FindKingdomParts(*kingdom) : nullptr;
    xEntity::eEntity* building = entry ? entry->builder.Get() : nullptr;
    PartsBuilder* builder = building ? PartsBuilder::Checked(building) : nullptr;
    if (builder && builder->AddCandidate(Owner())) {
        building_ = building;
        WalkTo(GroundOf(*building), kReach);
    }
}

void CastingTask::OnWalkEnd(TaskStatus) { ResetCurrentTask(); }

void CastingTask::Leave()
{
    if (PartsBuilder* builder = Extender<PartsBuilder>(building_.Get()))
        builder->RemoveCandidate(Owner());
    building_ = nullptr;
}

void CastingTask::OnStop()
{
    Leave();
    WalkingTaskOf::OnStop();
}

void CastingTask::OnAbort()
{
    Leave();
    WalkingTaskOf::OnAbort();
}

void CastingTask::OnNotify(xEntity::eNotify& notification)
{
    if (Status() == TaskStatus::Working && uint32_t(notification) == uint32_t(NC_CastingFinished::Id())) {
        // The gathering emptied its list itself.
        building_ = nullptr;
        Status(TaskStatus::Done);
    }
}

bool CastingTask::LoadOwnKey(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("building"))
        return false;
    building_ = Utility::LoadEntity(item, kId, "building");
    return true;
}

void CastingTask::StoreOwnKeys(xIo::xSdl::eWriter& writer) const
{
    Utility::StoreEntity(writer, "building", building_.Get());
}

}  // namespace Game::AI
