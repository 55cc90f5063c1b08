#pragma once
// The process-wide memory statistics record.
#include <cstdint>

#include "base/base_api.h"

namespace xMma::xStat {

// Four 32-bit counters in kilobytes (1024 bytes), each at most 0xffffffff.
struct eStat {
    uint32_t heapInUse = 0;     // handed out by the allocator
    uint32_t heapReserved = 0;  // held by the allocator from the system
    uint32_t resident = 0;      // resident set of the process
    uint32_t peakResident = 0;  // the largest resident set so far
};

// The one record of the process, brought up to date from the process's own
// accounting by each call. Main thread only.
BASE_API const eStat& Get();

}  // namespace xMma::xStat
