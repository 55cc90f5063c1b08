/*
 * Keeps the indent text, the clock rate and the last memory status of the trace in file-level
 * variables that no lock guards. IncIndent and DecIndent rebuild the indent that GetIndent and
 * LogMemoryUsage put into lines. A memory report is made by filling a status with GetMemoryStatus
 * and passing it to LogMemoryUsage.
 */
#include "game/stdlib/stdlib_debug_trace.h"

#include <unistd.h>

#include <cstring>
#include <ostream>

#include "base/string.h"
#include "game/stdlib/internal/c_locale.h"
#include "game/stdlib/stdlib_log.h"
#include "platform/clock.h"

namespace Debug {
namespace {

// The start-up trace runs on the main thread.
int indentLevel = 0;
string indentText;
// Zero means the rate has not been read yet; GetTime then calls InitTimer.
double ticksPerMs = 0;
MemoryStatus previousStatus;

} // namespace

const char* UnqualifiedName(const char* name)
{
    if (!name)
        return "";
    // The last colon of "::" is found, so "FileUtils::Size" gives "Size". The result points into
    // the given name.
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

void IncIndent()
{
    ++indentLevel;
    indentText.assign(static_cast<size_t>(indentLevel) * 4, ' ');
}

void DecIndent()
{
    // A DecIndent without a matching IncIndent is put back to level 0 below.
    --indentLevel;
    if (indentLevel > 0) {
        indentText.assign(static_cast<size_t>(indentLevel) * 4, ' ');
    } else {
        indentLevel = 0;
        indentText.clear();
    }
}

const char* GetIndent()
{
    return indentText.c_str();
}

void InitTimer()
{
    ticksPerMs = static_cast<double>(xPlatform::PerformanceFrequency()) * 0.001;
}

double GetTime()
{
    if (ticksPerMs == 0)
        InitTimer();
    // At 10,000,000 ticks per second ticksPerMs is 10,000, so a count of 25,000,000 is 2,500 ms,
    // or 2.5 seconds.
    return static_cast<double>(xPlatform::PerformanceCounter()) / ticksPerMs * 0.001;
}

MemoryStatus& GetMemoryStatus(MemoryStatus& status)
{
    // sysconf answers -1 on failure, which turns the figure concerned into 0.
    const long page = ::sysconf(_SC_PAGESIZE);
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long free = ::sysconf(_SC_AVPHYS_PAGES);
    status.total = page > 0 && pages > 0 ? static_cast<uint64_t>(page) * static_cast<uint64_t>(pages) : 0;
    status.available = page > 0 && free > 0 ? static_cast<uint64_t>(page) * static_cast<uint64_t>(free) : 0;
    return status;
}

void LogMemoryUsage(const MemoryStatus& status, const char* file, int line, const char* function)
{
    // Totals of today's machines pass 2 GiB: 64-bit differences.
    const int64_t used = static_cast<int64_t>(status.total - status.available);
    // The first report compares with an empty status, so its delta is the whole amount in use.
    const int64_t previousUsed = static_cast<int64_t>(previousStatus.total - previousStatus.available);
    const int64_t delta = used - previousUsed;
    const float percent =
        status.total ? static_cast<float>(used) / static_cast<float>(status.total) * 100.0f : 0.0f;
    char percentText[32];
    StdLib::Internal::FormatC(percentText, sizeof percentText, "%.2f", static_cast<double>(percent));

    StdLib::LogManager::StdLog() << "[Memory] [" << (file ? file : "") << "," << line << ","
                                 << UnqualifiedName(function) << "] " << indentText
                                 << "Memory, used/total: " << used << " bytes" << "/" << status.total
                                 << " bytes, " << percentText << "% used, " << (delta >= 0 ? "+" : "")
                                 << delta << " bytes" << std::endl;
    previousStatus = status;
}

void Checkpoint(const char* label, uint32_t flags)
{
    (void)label;
    (void)flags;
}

} // namespace Debug
