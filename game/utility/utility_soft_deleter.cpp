// The soft deleter: the fade, the deletion or the notification when due,
// and its stored form.
#include "game/utility/utility_soft_deleter.h"

#include <algorithm>
#include <cmath>

#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

// Whether the quant clock has reached the time; the clock wraps.
bool Reached(uint32_t time) { return static_cast<int32_t>(eQuantImpl::current - time) >= 0; }

// The seconds until the deletion time, or 0 without one; here for the
// quant to take inline.
float RemainingUntil(uint32_t deletionTime)
{
    if (!deletionTime)
        return 0.0f;
    return static_cast<float>(static_cast<int32_t>(deletionTime - eQuantImpl::current)) * 0.001f;
}

}  // namespace

SoftDeleter::~SoftDeleter() = default;

int SoftDeleter::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

float SoftDeleter::Remaining() const { return RemainingUntil(deletionTime_); }

void SoftDeleter::ScheduleIn(float seconds)
{
    // Milliseconds within the clock's signed reach (a NaN is none).
    const float ms = std::clamp(seconds * 1000.0f, -2147483520.0f, 2147483520.0f);
    // Rounded, so that a time stored in seconds and read back stands on the
    // same millisecond.
    deletionTime_ = eQuantImpl::current + static_cast<uint32_t>(ms == ms ? static_cast<int32_t>(std::round(ms)) : 0);
    // 0 means nothing scheduled: a time that lands on it is one step later.
    if (!deletionTime_)
        deletionTime_ = 1;
}

void SoftDeleter::FollowSchedule()
{
    const bool scheduled = deletionTime_ != 0;
    if (Owner() && !Owner()->Raw())
        QuantUse(scheduled);
    else
        NotifyEnable<xEntity::NC_Quant>(scheduled);
}

void SoftDeleter::Schedule(xEntity::eEntity* entity, float seconds, bool notify)
{
    if (!entity)
        return;
    auto* deleter = static_cast<SoftDeleter*>(entity->ExtenderFind(FastId()));
    if (!deleter)
        deleter = static_cast<SoftDeleter*>(entity->ExtenderCreate("SoftDeleter"));
    if (!deleter)
        return;
    deleter->totalTime_ = seconds;
    deleter->ScheduleIn(seconds);
    if (notify)
        deleter->notify_ = true;
    deleter->FollowSchedule();
}

void SoftDeleter::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Quant>()) {
        if (Owner())
            Quant();
    } else if (notify == xEntity::NOTIFY_OWNER_SET) {
        NotifyEnable<xEntity::NC_Quant>(deletionTime_ != 0);
        if (Owner() && !Owner()->Raw())
            Owner()->UpdateQuantUsage();
    }
}

void SoftDeleter::Quant()
{
    xEntity::eEntity* owner = Owner();
    if (!notify_ && deletionTime_) {
        // Attached once: asked again, the request is left as it is.
        if (opacity_.entity != owner)
            opacity_.Attach(owner);
        const float total = std::max(totalTime_, kEpsilon);
        const float progress = (totalTime_ - RemainingUntil(deletionTime_)) / total;
        const float alpha = std::max(1.0f - std::max(progress, kEpsilon), 0.01f);
        if (alpha != opacity_.value) {
            opacity_.value = alpha;
            opacity_.Apply();
        }
    }
    if (!deletionTime_ || !Reached(deletionTime_))
        return;
    deletionTime_ = 0;
    if (notify_) {
        FollowSchedule();
        NC_Remove().Send(owner);
        return;
    }
    owner->Visible(false);
    xEntity::Delete(owner, xEntity::DM_PLAIN);
}

void SoftDeleter::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    const float remaining = Remaining();
    if (deletionTime_ && remaining > kEpsilon) {
        writer["timetodelete"] << remaining;
        writer["total_time"] << totalTime_;
    }
    if (notify_)
        writer["notify"];
}

void SoftDeleter::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("timetodelete")) {
        float seconds = 0.0f;
        item >> seconds;
        ScheduleIn(seconds);
        FollowSchedule();
    } else if (item.IsKey("total_time")) {
        float seconds = 0.0f;
        item >> seconds;
        // A fade of no number of seconds would be no opacity at all.
        if (seconds == seconds)
            totalTime_ = seconds;
    } else if (item.IsKey("notify")) {
        notify_ = true;
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

void SoftDeleter::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // A pending deadline goes on where the prototype's stands.
    const auto* source = dynamic_cast<const SoftDeleter*>(prototype);
    if (source && source->deletionTime_ && !Reached(source->deletionTime_))
        deletionTime_ = source->deletionTime_;
    FollowSchedule();
}

}  // namespace Game
