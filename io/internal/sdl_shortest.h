#pragma once
// Internal to the io library: the shortest decimal of a float, the digits
// that the writer's number texts are made of.
#include <cstdint>

#include "io/io_api.h"

namespace xIo::xSdl::xNumber {

// A decimal digits * 10^exponent, digits without trailing zeros.
struct eDecimal {
    uint32_t digits;
    int32_t exponent;
};

// The decimal of fewest digits that rounds to the value; of two such, the
// one nearer the value, and of two as near, the one with the even last
// digit. The value is positive and normal (neither zero, subnormal, nor
// beyond the finite range).
IO_LOCAL eDecimal Shortest(float value);

}  // namespace xIo::xSdl::xNumber
