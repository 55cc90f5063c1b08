// Timed work items and their timers.
#include "game/utility/utility_timer.h"

#include <cmath>

#include "game/utility/utility_main_timers_storage.h"
#include "loombase/quant.h"

namespace Utility {

TimerSealed::~TimerSealed() { Stop(); }

void TimerSealed::Stop()
{
    if (storage_)
        storage_->Remove(*this);
}

OnTimerWork::~OnTimerWork() = default;

void OnTimerWork::StartTimer(float interval, TimerSealed& timer)
{
    const float ms = std::trunc(interval * 1000.0f);
    timer.work_ = this;
    timer.interval_ = std::isfinite(ms) && ms > 0.0f ? (ms < 4.0e9f ? uint32_t(ms) : 4000000000u) : 0u;
    timer.due_ = eQuantImpl::current + timer.interval_;
    if (!timer.storage_)
        if (MainTimersStorage* storage = MainTimersStorage::Get())
            storage->Add(timer);
}

}  // namespace Utility
