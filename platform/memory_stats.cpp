/*
 * Combines the C library's heap counters with two lines of /proc/self/status; the resident figures
 * stay zero when that file cannot be opened.
 */
#include "platform/memory_stats.h"

#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace xPlatform {
namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes.
bool ReadStatusLine(const char* line, const char* name, uint64_t& bytes)
{
    const size_t length = std::strlen(name);
    if (std::strncmp(line, name, length) != 0)
        return false;
    unsigned long long kb = 0;
    if (std::sscanf(line + length, " %llu", &kb) == 1)
        bytes = static_cast<uint64_t>(kb) * 1024;
    // A matching name counts as handled even when no number follows it; bytes then keeps its
    // earlier value.
    return true;
}

}  // namespace

eProcessMemory ReadProcessMemory()
{
    eProcessMemory memory;
    const struct mallinfo2 heap = mallinfo2();
    // Separately mapped blocks are counted in hblkhd, not in uordblks or arena, so both sums add
    // it.
    memory.heapInUse = heap.uordblks + heap.hblkhd;
    memory.heapReserved = heap.arena + heap.hblkhd;

    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (!ReadStatusLine(line, "VmRSS:", memory.resident))
                ReadStatusLine(line, "VmHWM:", memory.peakResident);
        std::fclose(status);
    }
    return memory;
}

}  // namespace xPlatform
