// Following the protected entity: the follow spot and the walks to it.
#include "game/ai/tasks/tasks_protect_entity_task.h"

#include <cmath>

#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_reader.h"

namespace Game::AI {
namespace {

float Distance(const Vec2& a, const Vec2& b) { return (a - b).Norm(); }

// Where the unit keeps beside the entity: on the side it comes from, half
// the inner radius away (at least 1).
Vec2 SpotOffset(const Vec2& unit, const Vec2& target, float internalRadius)
{
    const float offset = std::fmax(internalRadius * 0.5f, 1.0f);
    const Vec2 d = unit - target;
    const float n = d.Norm();
    return n > 1e-3f ? Vec2(d.x * offset / n, d.y * offset / n) : Vec2(offset, 0.0f);
}

}  // namespace

const char ProtectEntityTask::kId[] = "ProtectEntityTask";
const char ProtectEntityTask::kNameKey[] = "#ai_ProtectEntityTask";

xEntity::eEntity* ProtectEntityTask::Target() const
{
    xEntity::eEntity* target = success_ ? success_->target.Get() : nullptr;
    const Death* death = Extender<Death>(target);
    return death && !death->IsAlive() ? nullptr : target;
}

void ProtectEntityTask::OnStart()
{
    WalkingTaskOf::OnStart();
    delta_ = Vec2(0.0f, 0.0f);
    if (const xEntity::eEntity* target = Target())
        Follow(*target);
}

TaskStatus ProtectEntityTask::Update()
{
    const xEntity::eEntity* target = Target();
    if (Status() == TaskStatus::Working && !target)
        Status(TaskStatus::Done);
    if (WalkingTaskOf::Update() == TaskStatus::Working && target)
        Follow(*target);
    return Status();
}

void ProtectEntityTask::Follow(const xEntity::eEntity& target)
{
    if (!Owner())
        return;
    const Vec2 unit = GroundOf(*Owner());
    const Vec2 at = GroundOf(target);
    if (Walking()) {
        if (Distance(Walk().Target(), at + delta_) >= kDeltaDistance)
            WalkTo(at + delta_, -1.0f);
        return;
    }
    if (delta_.x == 0.0f && delta_.y == 0.0f && Distance(unit, at) >= kDeltaDistance)
        delta_ = SpotOffset(unit, at, params_.internalRadius);
    if (Distance(unit, at + delta_) >= kDeltaDistance)
        WalkTo(at + delta_, -1.0f);
}

void ProtectEntityTask::OnWalkEnd(TaskStatus) { ResetCurrentTask(); }

bool ProtectEntityTask::LoadOwnKey(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("target")) {
        success_ = std::make_unique<ProtectEntitySuccess>(0.0f, kId, Utility::LoadEntity(item, kId, "target"));
    } else if (item.IsKey("params")) {
        params_.Load(reader);
    } else if (item.IsKey("delta")) {
        delta_.x = reader.GetFloat();
        delta_.y = reader.GetFloat();
    } else {
        return false;
    }
    return true;
}

void ProtectEntityTask::StoreOwnKeys(xIo::xSdl::eWriter& writer) const
{
    Utility::StoreEntity(writer, "target", success_ ? success_->target.Get() : nullptr);
    {
        const auto block = writer["params"];
        params_.Store(writer);
    }
    if (delta_.x != 0.0f || delta_.y != 0.0f)
        writer["delta"] << delta_.x << delta_.y;
}

}  // namespace Game::AI
