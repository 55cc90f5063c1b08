#pragma once
// Sprite time: the timer that turns elapsed milliseconds into a phase
// (tau, 0 to 1) of a period, the start/stop record of an animation, and
// the clock sprites run on (the quant clock, or the high-resolution clock
// for real-time sprites).
//
//     xRender::xSprite::eTimer timer;
//     timer.Setup(xRender::xSprite::eTimer::LOOP, 1.0f, 0);
//     xRender::xSprite::eTimer::currentTime = xRender::xSprite::CurrentTime(false);
//     float tau;
//     if (!timer.Tau(animation.start, tau)) ...   // expired: tau is 1
#include <cstdint>

#include "io/sdl_fwd.h"
#include "loombase/quant.h"
#include "render/render_api.h"

namespace xRender::xSprite {

// When true, even real-time sprites run on the quant clock.
RENDER_API extern bool syncWithQuant;

// The sprite clock in milliseconds: the high-resolution clock since its
// start for real time (unless syncWithQuant), else the quant clock.
RENDER_API eTick CurrentTime(bool realTime);

class RENDER_API eTimer {
public:
    // Bits of Flags().
    enum : uint8_t {
        REVERSE = 1,
        LOOP = 2,
        PINGPONG = 4,
    };

    // What every Tau is measured against; callers set it from CurrentTime
    // just before they evaluate timers.
    static eTick currentTime;

    eTimer() = default;

    void Setup(uint8_t flags, float duration, float spread);
    uint8_t Flags() const { return flags_; }
    // The duration in seconds; with a spread, one fresh draw around it.
    float Duration() const;
    float Spread() const { return spread_; }
    // Either the duration or the spread is not 0.
    bool HasLength() const { return duration_ != 0 || spread_ != 0; }
    // The longest one pass can take, in seconds: the duration plus the
    // spread, twice for ping-pong.
    float LongestPass() const;
    // The phase at currentTime of a run started at start: false (tau 1)
    // once a run that does not loop is over, or for a period of 0. A start
    // after currentTime warns "Invalid sprite time_ms" and counts as now.
    bool Tau(eTick start, float& tau) const;
    // A block of "mode" words (play, loop, pingpong, reverse) and
    // "duration" seconds with an optional spread.
    void Load(xIo::xSdl::eReader& reader);

private:
    float duration_ = 0;
    float spread_ = 0;
    uint8_t flags_ = 0;
};

// The start/stop record of one kind of animation of a sprite.
class RENDER_API eAnimation {
public:
    // Bits of flags.
    enum : uint8_t {
        RUNNING = 1,
        ENABLED = 2,  // the sprite has this kind of animation
    };
    // Bits of Apply.
    enum : uint32_t {
        START = 16,
        STOP = 32,
        RESET = 64,
    };

    // Reset (start and stop now), then stop (remembering when), then start
    // (moving the start on by the stopped time, so a run resumes).
    void Apply(uint32_t bits, bool realTime);
    bool Running() const { return (flags & RUNNING) != 0; }
    bool Enabled() const { return (flags & ENABLED) != 0; }
    void Enable(bool on) { flags = on ? uint8_t(flags | ENABLED) : uint8_t(flags & ~ENABLED); }

    eTick start;
    eTick stop;
    uint8_t flags = 0;
};

}  // namespace xRender::xSprite
