// The fade-in spawn: hidden at spawn, the delay, the fade and its stored
// form.
#include "game/extenders/extenders_smart_spawn.h"

#include <algorithm>
#include <cmath>

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_opacity.h"

namespace Game {
namespace {

// Keeps an entity hidden after it spawns, waits out a delay, then raises its opacity each quant
// until it is fully shown. OnNotify drives this: the spawn notification hides the owner and starts
// timer_, and each quant notification runs Quant, which writes visibility_ into the opacity slot
// keyed by this object. Store, LoadIt and MakeInstance carry the running state as well as the
// settings, so a fade under way goes on from where it stood.
constexpr xDebug::eWhere kBadTime{"EntityExtenders/SmartSpawn", 71};
constexpr xDebug::eWhere kBadDelay{"EntityExtenders/SmartSpawn", 82};
// The opacity past which the entity shows.
constexpr float kShowAbove = 0.1f;

// A value from a file: NaN would never end the fade.
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

// The slot is keyed by this pointer, the same key Quant passes to Get, so it has to be released
// before the object goes.
SmartSpawn::~SmartSpawn()
{
    if (Owner())
        xEntity::xOpacity::Release(this, Owner());
}

int SmartSpawn::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

bool SmartSpawn::SetSpawnTime(xEntity::eEntity* entity, float time, float delay)
{
    SmartSpawn* spawn = Extender<SmartSpawn>(entity);
    if (!spawn)
        return false;
    spawn->time_ = time;
    spawn->delay_ = delay;
    Utility::QuantTimer::Start(spawn->timer_, delay);
    return true;
}

void SmartSpawn::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Spawn>()) {
        xEntity::eEntity* owner = Owner();
        if (owner && owner->Visible())
            owner->Visible(false);
        // A timer already set, by SetSpawnTime before the spawn or by a load, is kept rather than
        // started over.
        if (!timer_.IsSet())
            Utility::QuantTimer::Start(timer_, delay_);
    } else if (Notify<xEntity::NC_Quant>()) {
        Quant();
    }
}

void SmartSpawn::Quant()
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    // Latched: once true, the timer no longer matters, and the flag is stored so that a loaded
    // fade continues.
    if (timer_.Expired())
        spawning_ = true;
    if (!spawning_)
        return;
    // With time_ 2 and a delta of 0.125 each quant adds 0.0625: the owner shows on the second
    // quant (0.125), opacity reaches 1 on the sixteenth, and the seventeenth takes the outer else
    // and stops the quants.
    if (visibility_ < 1.0f) {
        if (time_ >= 0.0f) {
            // A time of 0 gives 1 at once.
            visibility_ = time_ > 0.0f ? std::min(1.0f, visibility_ + eQuantImpl::delta / time_) : 1.0f;
        } else {
            visibility_ = 1.0f;
            Utility::SetQuantNotify(this, false);
        }
    } else {
        time_ = -1.0f;
        Utility::SetQuantNotify(this, false);
    }
    *xEntity::xOpacity::Get(this, owner) = visibility_;
    if (visibility_ > kShowAbove && !owner->Visible())
        owner->Visible(true);
}

void SmartSpawn::RIX_Handle()
{
    // The edit goes through a copy, so a refused value never reaches time_.
    float time = time_;
    if (xRix::Param("time", time) & xRix::eServeChanged) {
        if (time >= 0.0f)
            time_ = time;
        else
            xDebug::Warning(0, kBadTime, "Invalid value, uses: (time >= 0.0f).");
    }
    float delay = delay_;
    if (xRix::Param("delay", delay) & xRix::eServeChanged) {
        if (delay >= 0.0f)
            delay_ = delay;
        else
            xDebug::Warning(0, kBadDelay, "Invalid value, uses: (delay >= 0.0f).");
    }
    eExtender::RIX_Handle();
}

void SmartSpawn::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["time"] << time_;
    writer["delay"] << delay_;
    writer["visibility"] << visibility_;
    // Stored as the time left, which LoadIt hands back through FromLeft.
    writer["timer"] << timer_.Left();
    writer["is_spawn"] << spawning_;
}

void SmartSpawn::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const SmartSpawn*>(prototype);
    if (!source)
        return;
    time_ = source->time_;
    delay_ = source->delay_;
    visibility_ = source->visibility_;
    spawning_ = source->spawning_;
    timer_ = source->timer_;
}

void SmartSpawn::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    float number = 0.0f;
    if (item.Flags() & (xIo::xSdl::eReaderIterator::opening | xIo::xSdl::eReaderIterator::closing)) {
        eExtender::LoadIt(item);
    } else if (item.IsKey("time")) {
        item >> number;
        // An infinite time would add 0 each quant and never finish; the fallback of -1 shows the
        // entity at once.
        time_ = Finite(number, -1.0f);
    } else if (item.IsKey("delay")) {
        item >> number;
        delay_ = Finite(number, 0.0f);
    } else if (item.IsKey("visibility")) {
        item >> number;
        visibility_ = std::clamp(Finite(number, 0.0f), 0.0f, 1.0f);
    } else if (item.IsKey("timer")) {
        item >> number;
        timer_.FromLeft(number);
    } else if (item.IsKey("is_spawn")) {
        item >> spawning_;
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
