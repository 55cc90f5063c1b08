#include "platform/clock.h"

#include <dlfcn.h>
#include <time.h>

#include <cerrno>

namespace xPlatform {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1000000000;

uint64_t SystemNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * uint64_t(kNanosecondsPerSecond) + uint64_t(now.tv_nsec);
}

void SystemSleep(uint32_t milliseconds)
{
    timespec left{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

const eClockSource systemSource{&SystemNanoseconds, &SystemSleep};
const eClockSource* source = &systemSource;

using eClockRead = int (*)(clockid_t, timespec*);

// The kernel maps its own clock reader into every process; the coarse
// counter is read for every step of a load, so it calls that reader
// directly rather than through the C library's dispatch. Where the reader
// is not found, the C library's call serves.
eClockRead FindCoarseRead()
{
    if (void* kernel = dlopen("linux-vdso.so.1", RTLD_LAZY | RTLD_NOLOAD))
        if (void* found = dlsym(kernel, "__vdso_clock_gettime"))
            return reinterpret_cast<eClockRead>(found);
    return &clock_gettime;
}

const eClockRead coarseRead = FindCoarseRead();

} // namespace

uint64_t TimeStampCounter()
{
    return source->nanoseconds();
}

uint64_t CoarseCounter()
{
    if (source != &systemSource)
        return source->nanoseconds();
    timespec now{};
    coarseRead(CLOCK_MONOTONIC_COARSE, &now);
    return uint64_t(now.tv_sec) * uint64_t(kNanosecondsPerSecond) + uint64_t(now.tv_nsec);
}

int64_t PerformanceCounter()
{
    return int64_t(source->nanoseconds());
}

int64_t PerformanceFrequency()
{
    return kNanosecondsPerSecond;
}

void Sleep(uint32_t milliseconds)
{
    source->sleep(milliseconds);
}

void SetClockSource(const eClockSource* replacement)
{
    source = replacement ? replacement : &systemSource;
}

} // namespace xPlatform
