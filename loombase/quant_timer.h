#pragma once
// A deadline on the quant clock, stored as the seconds left.
//
//     eQuantTimer reload;
//     reload.deadline = eQuantImpl::current + 1500;
//     writer << reload;                 // 1.5
//     reader >> reload;                 // 1500 quanta after the current count
#include <cstdint>

#include "loombase/loombase_api.h"
#include "loombase/quant.h"
#include "io/sdl_fwd.h"

struct eQuantTimer {
    bool IsSet() const { return deadline != 0; }
    void Unset() { deadline = 0; }

    // The quant count at which the timer runs out; 0 means unset. Wider
    // than the clock, so that a time left of 2^31 ms or more (25 days, as a
    // stored game may give) stays ahead of the clock.
    uint64_t deadline = 0;
};

// Unset: -1. Otherwise the seconds left, negative when past, written exactly
// to the millisecond.
LOOMBASE_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eQuantTimer& timer);
// A number of seconds x: negative unsets the timer; otherwise the deadline
// is the current count plus 1000 x truncated toward zero, taken from the
// number as written so that no float rounding moves it.
LOOMBASE_API xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& reader, eQuantTimer& timer);
