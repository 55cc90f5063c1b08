#pragma once
// Clock ticks as whole milliseconds, by way of tenths of microseconds as the
// frame has always counted them; 0 before the clock knows its rate.
#include <cstdint>

#include "base/hr_time.h"

namespace xApp::xInternal {

inline int ElapsedMs(int64_t ticks)
{
    if (eHRTimeImpl::tickPerMSec <= 0)
        return 0;
    const int64_t tenths = ticks * 10000 / eHRTimeImpl::tickPerMSec;
    return static_cast<int>(static_cast<float>(tenths) * 0.0001f);
}

}  // namespace xApp::xInternal
