/*
 * Copies one platform reading of the process's memory into the single shared record, so a
 * reference kept from an earlier call shows the new figures.
 */
#include "base/memory_stats.h"

#include <limits>

#include "platform/memory_stats.h"

namespace xMma::xStat {
namespace {

eStat record;

uint32_t Kilobytes(uint64_t bytes)
{
    // Rounds down, so 2047 bytes give 1; larger counts stop at the 32-bit maximum instead of
    // wrapping.
    const uint64_t kb = bytes / 1024;
    return kb > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                     : static_cast<uint32_t>(kb);
}

}  // namespace

const eStat& Get()
{
    const xPlatform::eProcessMemory memory = xPlatform::ReadProcessMemory();
    record.heapInUse = Kilobytes(memory.heapInUse);
    record.heapReserved = Kilobytes(memory.heapReserved);
    record.resident = Kilobytes(memory.resident);
    record.peakResident = Kilobytes(memory.peakResident);
    return record;
}

}  // namespace xMma::xStat
