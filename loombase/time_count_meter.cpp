/*
 * Adds up Start-to-Stop intervals in clock ticks; Stop also runs Update, which clears the totals
 * when the period is over.
 */
#include "loombase/time_count_meter.h"

#include "base/hr_time.h"

namespace xDebug {

eTimeCountMeter::eTimeCountMeter(const char* group, const char* name, float seconds, bool enabled)
    : group_(group),
      name_(name),
      period_(eHRTimeImpl::FromSecond(seconds)),
      enabled_(enabled),
      periodStarted_(eHRTimeImpl::Current())
{
}

void eTimeCountMeter::Start()
{
    started_ = eHRTimeImpl::Current();
    ++count_;
}

void eTimeCountMeter::Stop()
{
    accumulated_ += int64_t(eHRTimeImpl::Current() - started_);
    Update();
}

void eTimeCountMeter::Update()
{
    const uint64_t now = eHRTimeImpl::Current();
    // The period is only tested when Update runs, so it can last longer than asked if calls are
    // rare.
    if (int64_t(now - periodStarted_) < period_)
        return;
    accumulated_ = 0;
    count_ = 0;
    periodStarted_ = now;
}

}  // namespace xDebug
