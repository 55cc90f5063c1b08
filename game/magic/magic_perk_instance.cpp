// A perk instance's masks, its two timers and their states.
#include "game/magic/magic_perk_instance.h"

#include <cmath>

#include "game/world/world_effect_tags.h"
#include "loombase/quant.h"

namespace Game {
namespace {

// Runs one perk on one unit through a mask of active slots, a timer that ends it and a timer that
// repeats it. Construction and Rebuild start the timers from the description, RebindStopped leaves
// them off, and ApplyState resumes them from saved seconds. A firing timer reaches the owner
// through OnTimer and the callback. Description and callback are held as pointers, so both must
// stay alive while the instance uses them.
constexpr float kStateTolerance = 1e-5f;
constexpr float kSecondsPerMs = 0.001f;

// Seconds until the timer is due; -1 when stopped. The difference is
// signed: a timer due but not yet fired has 0 left, never a wrapped
// four million seconds.
float Left(const Utility::TimerSealed& timer)
{
    if (!timer.IsRegistered())
        return -1.0f;
    if (timer.EndTime() == 0)
        return 0.0f;
    // With an end time of 1000 and a clock at 1250 the signed result is -250, so 0 is returned; an
    // end of 5500 at clock 1000 gives 4.5 seconds.
    const int32_t ms = int32_t(timer.EndTime() - eQuantImpl::current);
    return ms > 0 ? float(ms) * kSecondsPerMs : 0.0f;
}

bool Near(float a, float b) { return std::fabs(a - b) <= kStateTolerance; }

}  // namespace

PerkInstanceCallback::~PerkInstanceCallback() = default;

bool PerkInstanceState::Equals(const PerkInstanceState& a, const PerkInstanceState& b)
{
    return a.name == b.name && a.mask == b.mask && Near(a.remove, b.remove) && Near(a.reactivate, b.reactivate);
}

PerkInstance::PerkInstance(const PerkDescription& description, PerkInstanceCallback& callback)
    : description_(&description), callback_(&callback)
{
    Start();
}

PerkInstance::~PerkInstance() { StopTimers(); }

void PerkInstance::Rebuild(const PerkDescription& description, PerkInstanceCallback& callback)
{
    StopTimers();
    description_ = &description;
    callback_ = &callback;
    Start();
}

void PerkInstance::RebindStopped(const PerkDescription& description, PerkInstanceCallback& callback)
{
    StopTimers();
    description_ = &description;
    callback_ = &callback;
    mask_ = description_->mask;
}

void PerkInstance::Start()
{
    mask_ = description_->mask;
    // A period or live time of 0 starts no timer here, unlike a 0 in ApplyState.
    if (description_->period > 0.0f)
        StartTimer(description_->period, reactivate_);
    if (description_->liveTime > 0.0f)
        StartTimer(description_->liveTime, remove_);
}

void PerkInstance::OnTimer(void* timer)
{
    if (timer == &reactivate_) {
        callback_->OnPerkReactivate(*this);
    } else if (timer == &remove_) {
        // Stopped before the callback, so the owner sees no running timer. The mask is cleared
        // only after it, so the owner can still tell which effects to undo; a mask set during the
        // call is lost.
        StopTimers();
        callback_->OnPerkExpired(*this);
        mask_ = 0;
    }
}

bool PerkInstance::IsEffectActive(size_t slot) const
{
    const uint32_t bit = PerkDescription::Bit(slot);
    return (description_->mask & mask_ & bit) != 0;
}

bool PerkInstance::IsInert() const
{
    const EffectTags& tags = EffectTags::Get();
    for (size_t slot = 0; slot < PerkDescription::kEffects; ++slot) {
        if (!IsEffectActive(slot))
            continue;
        const eTag& kind = Effect(slot).kind;
        if (kind != tags.fx && kind != tags.tagName)
            return false;
    }
    // Also reached when no slot is active, so a cleared mask makes any perk inert.
    return true;
}

// With description and mask both 0xC0000000, clearing slot 0 leaves 0x40000000.
void PerkInstance::ClearEffect(size_t slot) { mask_ &= ~PerkDescription::Bit(slot) & description_->mask; }

void PerkInstance::RestartRemoveTimer()
{
    // A stopped timer stays stopped, so a permanent perk does not gain an end here.
    if (!remove_.IsRegistered())
        return;
    remove_.SetPeriod(description_->liveTime);
    remove_.Restart();
}

void PerkInstance::StopTimers()
{
    remove_.Stop();
    reactivate_.Stop();
}

PerkInstanceState PerkInstance::CurrentState() const
{
    return {description_->name, mask_, Left(remove_), Left(reactivate_)};
}

PerkInstanceState PerkInstance::DefaultState() const
{
    return {description_->name, description_->mask, description_->liveTime, description_->period};
}

void PerkInstance::ApplyState(const PerkInstanceState& state)
{
    // Saved bits the description lacks are dropped: 0x60000000 against 0xC0000000 leaves
    // 0x40000000. The state's name is not compared.
    mask_ = description_->mask & state.mask;
    if (state.reactivate >= 0.0f) {
        StartTimer(state.reactivate, reactivate_);
        // Started with the seconds left and then given the full period: 0.5 left of a period of 2
        // fires after 0.5, 2.5 and 4.5 seconds.
        reactivate_.SetPeriod(description_->period);
    } else {
        reactivate_.Stop();
    }
    // A saved 0 means due but not yet fired, so it still starts the timer and the owner hears of
    // the expiry.
    if (state.remove >= 0.0f) {
        StartTimer(state.remove, remove_);
        remove_.SetPeriod(description_->liveTime);
    } else {
        remove_.Stop();
    }
}

}  // namespace Game
