#pragma once
// The colour of bone and skeleton files: a 32-bit number whose bytes, from
// the lowest, are red, green, blue and alpha.
#include <cstdint>

#include "base/color.h"

namespace xBone::xInternal {

inline eRGBAColor ColorOfFile(uint32_t v)
{
    return eRGBAColor(uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24));
}

inline uint32_t FileColor(eRGBAColor c)
{
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}

}  // namespace xBone::xInternal
