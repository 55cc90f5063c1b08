// The sprite timer, the animation record and the sprite clock.
#include "render/sprite/sprite_timer.h"

#include <algorithm>

#include "base/debug.h"
#include "base/hr_time.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/random_parameter.h"
#include "loombase/randomizer.h"

namespace xRender::xSprite {

namespace {

constexpr xDebug::eWhere kBadTime{"sprite_timer", 61};
// The longest pass in milliseconds: what the clock's 32 bits count.
constexpr float kLongestPeriod = 4294967040.0f;  // the largest float below 2^32

}  // namespace

eTick CurrentTime(bool realTime)
{
    if (realTime && !syncWithQuant) {
        const int64_t perMs = eHRTimeImpl::tickPerMSec;
        if (perMs <= 0)
            return eTick{0};
        const uint64_t ticks = eHRTimeImpl::Current() - eHRTimeImpl::Initial();
        return eTick{static_cast<int32_t>(static_cast<uint32_t>(ticks / static_cast<uint64_t>(perMs)))};
    }
    return eTick{static_cast<int32_t>(eQuantImpl::current)};
}

void eTimer::Setup(uint8_t flags, float duration, float spread)
{
    flags_ = flags;
    duration_ = duration;
    spread_ = spread;
}

float eTimer::Duration() const { return eRandomParameter(duration_, spread_).Value(*xRnd::randomizer); }

float eTimer::LongestPass() const
{
    const float pass = duration_ + (spread_ < 0 ? -spread_ : spread_);
    return (flags_ & PINGPONG) ? 2 * pass : pass;
}

bool eTimer::Tau(eTick start, float& tau) const
{
    int64_t elapsed = int64_t(currentTime.milliseconds) - int64_t(start.milliseconds);
    if (elapsed < 0) {
        xDebug::Warning(0, kBadTime, "Invalid sprite time_ms");
        elapsed = 0;
    }
    // Whole milliseconds of one pass; a duration from a description that
    // no millisecond count holds (or no number at all) is cut to one.
    const float ms = Duration() * 1000.0f;
    const int64_t period = ms > 0 ? static_cast<int64_t>(std::min(ms, kLongestPeriod)) : 0;
    if (period <= 0) {
        tau = 1;
        return false;
    }
    const bool loop = (flags_ & LOOP) != 0;
    int64_t rest;
    bool backward;
    if (flags_ & PINGPONG) {
        if (elapsed > 2 * period && !loop) {
            tau = 1;
            return false;
        }
        rest = elapsed % period;
        backward = ((elapsed / period) & 1) != 0;
    } else {
        if (elapsed > period && !loop) {
            tau = 1;
            return false;
        }
        // A pass of one millisecond more than the duration: 1000 ms of a
        // one-second loop still shows its end. Kept as the timer always
        // counted, so looping sprites keep their pace.
        rest = elapsed % (period + 1);
        backward = false;
    }
    const bool reverse = (flags_ & REVERSE) != 0;
    tau = reverse == backward ? float(rest) / float(period) : float(period - rest) / float(period);
    return true;
}

void eTimer::Load(xIo::xSdl::eReader& reader)
{
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("mode")) {
            while (reader.Test(xIo::xSdl::lexIdent)) {
                const string& word = reader.GetIdent(true);
                if (word == "loop")
                    flags_ |= LOOP;
                else if (word == "pingpong")
                    flags_ |= PINGPONG;
                else if (word == "reverse")
                    flags_ |= REVERSE;
                // "play" and other words change nothing.
            }
        } else if (it.IsKey("duration")) {
            duration_ = reader.GetFloat();
            spread_ = reader.Test(xIo::xSdl::lexFloat) ? reader.GetFloat() : 0;
        }
    }
}

void eAnimation::Apply(uint32_t bits, bool realTime)
{
    const eTick now = CurrentTime(realTime);
    if (bits & RESET)
        start = stop = now;
    if ((bits & STOP) && Running()) {
        flags = uint8_t(flags & ~RUNNING);
        stop = now;
    }
    if ((bits & START) && !Running()) {
        start.milliseconds += now.milliseconds - stop.milliseconds;
        flags |= RUNNING;
    }
}

}  // namespace xRender::xSprite
