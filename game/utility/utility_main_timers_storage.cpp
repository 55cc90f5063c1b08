// The scene's timer storage.
#include "game/utility/utility_main_timers_storage.h"

#include "game/utility/utility_timer.h"
#include "loombase/quant.h"

namespace Utility {

MainTimersStorage::MainTimersStorage() { timers_.reserve(256); }

MainTimersStorage::~MainTimersStorage()
{
    for (TimerSealed* timer : timers_)
        if (timer)
            timer->storage_ = nullptr;
}

void MainTimersStorage::Quant() { Pass(eQuantImpl::current); }

void MainTimersStorage::Pass(uint32_t now)
{
    passing_ = true;
    // Timers started during the pass wait for the next one.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        TimerSealed* timer = timers_[i];
        // Compared by unsigned difference: the clock wraps.
        if (!timer || int32_t(now - timer->due_) < 0)
            continue;
        timer->due_ = now + timer->interval_;
        timer->work_->OnTimer(*timer);
    }
    passing_ = false;
    if (holes_)
        Compact();
}

void MainTimersStorage::Add(TimerSealed& timer)
{
    timer.storage_ = this;
    timer.slot_ = timers_.size();
    timers_.push_back(&timer);
}

void MainTimersStorage::Remove(TimerSealed& timer)
{
    timers_[timer.slot_] = nullptr;
    timer.storage_ = nullptr;
    ++holes_;
    // During a pass the slots stay where the pass expects them; otherwise
    // the holes go once they are half the slots.
    if (!passing_ && holes_ * 2 > timers_.size())
        Compact();
}

void MainTimersStorage::Compact()
{
    size_t kept = 0;
    for (TimerSealed* timer : timers_)
        if (timer) {
            timer->slot_ = kept;
            timers_[kept++] = timer;
        }
    timers_.resize(kept);
    holes_ = 0;
}

}  // namespace Utility
