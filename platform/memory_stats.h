#pragma once
// What the process's own accounting says about its memory.
#include <cstdint>

#include "platform/platform_api.h"

namespace xPlatform {

// Sizes in bytes; 0 where the system does not tell.
struct eProcessMemory {
    uint64_t heapInUse = 0;     // bytes handed out by the allocator
    uint64_t heapReserved = 0;  // bytes the allocator holds from the system
    uint64_t resident = 0;      // resident set
    uint64_t peakResident = 0;  // the largest resident set so far
};

PLATFORM_API eProcessMemory ReadProcessMemory();

}  // namespace xPlatform
