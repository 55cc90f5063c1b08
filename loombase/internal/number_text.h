#pragma once
// Number texts that read back exactly: floats in their shortest form, and
// seconds given to the millisecond.
#include <cstdint>
#include <string_view>

#include "base/string.h"
#include "loombase/loombase_api.h"
#include "io/sdl_fwd.h"

namespace xLoom::xInternal {

// The shortest text that reads back to the same float, in the C locale.
LOOMBASE_LOCAL string ShortestText(float value);
// A finite value as a number token with a fraction or an exponent, so that
// it reads back as a real number even when it is whole ("1.0").
LOOMBASE_LOCAL void WriteReal(xIo::xSdl::eWriter& writer, float value);
// Milliseconds as seconds, exact: "1.5", "-0.001", "3".
LOOMBASE_LOCAL void WriteSeconds(xIo::xSdl::eWriter& writer, int64_t milliseconds);

// A number text of seconds as 1000 times its value truncated toward zero,
// computed from the decimal digits as written. It saturates at
// maxMilliseconds, so that a count of the 32-bit clock plus it still fits
// an int64_t.
struct eMilliseconds {
    static constexpr uint64_t maxMilliseconds = 0x7FFFFFFF00000000ull;

    bool negative = false;
    uint64_t count = 0;
};
LOOMBASE_LOCAL eMilliseconds MillisecondsOf(std::string_view text);

}  // namespace xLoom::xInternal
