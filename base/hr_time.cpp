#include "base/hr_time.h"

#include <cmath>
#include <limits>

#include "base/debug.h"
#include "base/format.h"
#include "base/global_module.h"
#include "base/internal/hr_time_math.h"
#include "platform/clock.h"

uint64_t eHRTimeImpl::initial = 0;
int64_t eHRTimeImpl::tickPerMSec = 0;

namespace {

// The performance counter when the calibration began.
int64_t calibrationStart = 0;

constexpr int64_t kMinTicks = std::numeric_limits<int64_t>::min();
constexpr int64_t kMaxTicks = std::numeric_limits<int64_t>::max();

int64_t Saturated(__int128 value)
{
    return value < kMinTicks ? kMinTicks : value > kMaxTicks ? kMaxTicks : int64_t(value);
}

// ticks x multiplier / tickPerMSec, times the unit; 0 while uncalibrated.
float FromTicks(int64_t ticks, int64_t multiplier, float unit)
{
    if (eHRTimeImpl::tickPerMSec == 0)
        return 0.0f;
    return float(xHRTime::ScaledQuotient(ticks, multiplier, eHRTimeImpl::tickPerMSec, unit));
}

int64_t CalibrationMilliseconds()
{
    const int64_t counts = xPlatform::PerformanceCounter() - calibrationStart;
    return Saturated(__int128(counts) * 1000 / xPlatform::PerformanceFrequency());
}

} // namespace

double xHRTime::ScaledQuotient(int64_t value, int64_t multiplier, int64_t divisor, float unit)
{
    // The product in 128 bits: 64 would overflow after a day of nanosecond
    // ticks. Where 64 bits suffice the quotient is the same.
    const __int128 quotient = __int128(value) * multiplier / divisor;
    return double(quotient) * double(unit);
}

int64_t xHRTime::SaturatedSum(int64_t a, int64_t b)
{
    return Saturated(__int128(a) + b);
}

uint64_t eHRTimeImpl::Current()
{
    return xPlatform::TimeStampCounter();
}

const char* eHRTimeImpl::DebugInfo()
{
    return "RDTSC";
}

float eHRTimeImpl::ToSecond(int64_t ticks)
{
    return FromTicks(ticks, 100000, 1e-8f);
}

float eHRTimeImpl::ToMs(int64_t ticks)
{
    return FromTicks(ticks, 10000, 0.0001f);
}

int64_t eHRTimeImpl::FromSecond(float seconds)
{
    const float milliseconds = std::trunc(seconds * 1000.0f);
    if (std::isnan(milliseconds))
        return 0;
    // Held within the 64-bit range before the conversion, and the product
    // held to the range of ticks.
    constexpr float kLimit = 9.2e18f;
    const float held = std::fmax(-kLimit, std::fmin(kLimit, milliseconds));
    return Saturated(__int128(int64_t(held)) * tickPerMSec);
}

void eHRTimeImpl::BeginInit()
{
    initial = Current();
    calibrationStart = xPlatform::PerformanceCounter();
}

void eHRTimeImpl::EndInit()
{
    int64_t elapsed = CalibrationMilliseconds();
    while (elapsed <= 99) {
        xPlatform::Sleep(100);
        elapsed = CalibrationMilliseconds();
    }
    tickPerMSec = int64_t((Current() - initial) / uint64_t(elapsed));
}

namespace {

// The calibration spans the application's start-up.
eGlobalModule::eRegistrator beginCalibration("app.start", &eHRTimeImpl::BeginInit, nullptr, -10000);
eGlobalModule::eRegistrator endCalibration("app", &eHRTimeImpl::EndInit, nullptr, -10000);

// The start-up report names the clock.
struct eReportClock {
    eReportClock() { eAddDebugMessage(format("Hi-resolution time using %1%") % eHRTimeImpl::DebugInfo()); }
} reportClock;

} // namespace
