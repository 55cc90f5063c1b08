// The attack's stored form: its running sub-task, target, path,
// parameters, flags and the black-out time left; the older keys.
#include "base/debug.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/utility/utility_deadline.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"

namespace Game::AI {

bool AttackEntityTask::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("pursuetask") || item.IsKey("rotatetask")) {
        Task& sub = item.IsKey("pursuetask") ? static_cast<Task&>(pursueTask_) : rotateTask_;
        ResetCurrentTask();
        sub.Load(reader);
        // Current again as it was stored, without a new order to the mover.
        currentTask_ = &sub;
    } else if (item.IsKey("target")) {
        Utility::LoadEntityLink(item, Record().target, kLoadWhere, kTargetNotFound);
    } else if (item.IsKey("info")) {
        Record().path.Load(reader);
    } else if (item.IsKey("params")) {
        params_.Load(reader);
    } else if (item.IsKey("is_finish")) {
        item >> isFinish_;
    } else if (item.IsKey("resetpursuetask")) {
        item >> resetPursueTask_;
    } else if (item.IsKey("timer")) {
        const float left = reader.GetFloat();
        // 0 leaves it off; any other value is time left from now, to the
        // millisecond the store wrote.
        blackOut_ = left == 0.0f ? 0u : eQuantImpl::current + uint32_t(Utility::StoredMilliseconds(left));
        if (left != 0.0f && blackOut_ == 0)
            blackOut_ = 1;
    } else if (item.IsKey("point")) {
        PathInfo& path = Record().path;
        path.point.x = reader.GetFloat();
        path.point.y = reader.GetFloat();
        path.point.z = reader.GetFloat();
    } else if (item.IsKey("pursuedistance")) {
        item >> Record().path.distance;
    } else {
        // "isstart", "is_start", "level" and "index" are skipped with the
        // rest.
        return false;
    }
    return true;
}

void AttackEntityTask::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const Task* current = CurrentTask();
    if (current == &pursueTask_ && pursueTask_.IsActive()) {
        const auto block = writer["pursuetask"];
        pursueTask_.Store(writer);
    } else if (current == &rotateTask_ && rotateTask_.IsActive()) {
        const auto block = writer["rotatetask"];
        rotateTask_.Store(writer);
    } else if (current) {
        xDebug::Warning(0, kStoreWhere, "Undefined current task.");
    }
    Utility::StoreEntity(writer, "target", Target());
    {
        const auto block = writer["info"];
        Path().Store(writer);
    }
    {
        const auto block = writer["params"];
        params_.Store(writer);
    }
    writer["is_finish"] << isFinish_;
    writer["resetpursuetask"] << resetPursueTask_;
    writer["timer"] << (blackOut_ != 0 ? Utility::StoredSeconds(int32_t(blackOut_ - eQuantImpl::current)) : 0.0f);
}

}  // namespace Game::AI
