// Sealed timers and their jobs.
#include "game/utility/utility_timer.h"

#include <cmath>

#include "game/utility/utility_main_timers_storage.h"
#include "loombase/quant.h"
#include "scene/scene/scene_state.h"

namespace Utility {
namespace {

// Deadlines are compared by unsigned difference, so half the clock away
// or more would read as past.
constexpr uint32_t kLongestPeriodMs = 0x7FFFFFFFu;

}  // namespace

TimerSealed::~TimerSealed() { Stop(); }

void TimerSealed::Restart() { Restart(eQuantImpl::current); }

void TimerSealed::Restart(uint32_t now)
{
    // NaN fails both tests: it never fires, as a negative period.
    if (!(period_ >= 0.0f)) {
        SetEndTime(0);
        return;
    }
    // In single precision, as the period is kept.
    const float ms = std::trunc(period_ * 1000.0f);
    const uint32_t endTime = now + (ms < float(kLongestPeriodMs) ? uint32_t(ms) : kLongestPeriodMs);
    // 0 would read as stopped for good (clock 0, a short period, a wrap).
    SetEndTime(endTime == 0 ? 1 : endTime);
}

void TimerSealed::SetEndTime(uint32_t endTime)
{
    endTime_ = endTime;
    // The storage's packed copy follows, so its walk reads the same time.
    if (storage_ && !pending_)
        storage_->SetEndTime(slot_, endTime);
}

void TimerSealed::Register()
{
    if (storage_)
        return;
    if (MainTimersStorage* storage = MainTimersStorage::Get())
        storage->Add(*this);
}

void TimerSealed::Stop()
{
    if (storage_)
        storage_->Remove(*this);
}

void TimerSealed::Tick()
{
    const uint32_t now = eQuantImpl::current;
    if (!xScene::state.GameMode())
        Restart(now);
    else if (Due(now))
        Fire(now);
}

void TimerSealed::Fire(uint32_t now)
{
    SetEndTime(0);
    Restart(now);
    // Last: the job may stop, restart or re-period this timer.
    if (work_)
        work_->OnTimer(argument_);
}

OnTimerWork::~OnTimerWork() = default;

void OnTimerWork::StartTimer(float period, TimerSealed& timer)
{
    timer.SetWork(this);
    timer.SetArgument(&timer);
    timer.SetPeriod(period);
    timer.Restart();
    timer.Register();
}

}  // namespace Utility
