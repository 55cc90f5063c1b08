/*
 * Keeps one absolute deadline in clock ticks, which Start sets and the queries compare with the
 * current count.
 */
#include "loombase/tick_timer.h"

#include "base/hr_time.h"

namespace xScript {

eTickTimer::~eTickTimer() = default;

float eTickTimer::Left() const
{
    if (RunOut())
        return 0;
    return eHRTimeImpl::ToSecond(deadline_ - int64_t(eHRTimeImpl::Current()));
}

void eTickTimer::Start(float seconds)
{
    // 0 is kept for "unset", so IsSet is false.
    deadline_ = seconds == 0 ? 0 : int64_t(eHRTimeImpl::Current()) + eHRTimeImpl::FromSecond(seconds);
}

bool eTickTimer::RunOut() const { return int64_t(eHRTimeImpl::Current()) >= deadline_; }

}  // namespace xScript
