#pragma once
// Game time: the shared quant clock, counted in milliseconds, and the values
// that count in it.
//
//     eQuantImpl::current += 40;                  // the scene's quant control
//     eTickGeneric<eQuantImpl, float> now(eQuantImpl::current);
//     ToString(now);                              // "12.040", in seconds
//     xUnits::ToSecond(eTick{1500});              // 1.5
#include <compare>
#include <cstdint>

#include "loombase/loombase_api.h"
#include "io/sdl_fwd.h"

// The quant clock. The scene's quant control writes all three.
struct LOOMBASE_API eQuantImpl {
    // Milliseconds of game time; 0 at load.
    static uint32_t current;
    // The length of the current quant step in seconds; 0.001 at load.
    static float delta;
    // Whether a game quant is being processed.
    static bool inside;
};

// A quant count of a clock.
template <class Clock, class Float>
struct eTickGeneric {
    constexpr eTickGeneric() = default;
    constexpr explicit eTickGeneric(uint32_t count) : count(count) {}
    friend constexpr auto operator<=>(const eTickGeneric&, const eTickGeneric&) = default;

    uint32_t count = 0;
};

// A duration in milliseconds.
struct eTick {
    int32_t milliseconds = 0;
};

namespace xUnits {

inline int32_t ToMillisecond(const eTick& tick) { return tick.milliseconds; }
inline float ToSecond(const eTick& tick) { return float(tick.milliseconds) * 0.001f; }

}  // namespace xUnits

// The count in seconds with three decimals, in this thread's conversion
// buffer (base/convert.h).
LOOMBASE_API const char* ToString(const eTickGeneric<eQuantImpl, float>& tick);
// The count as an unsigned integer.
LOOMBASE_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eTickGeneric<eQuantImpl, float>& tick);
LOOMBASE_API xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& reader, eTickGeneric<eQuantImpl, float>& tick);
