#pragma once
// A RIFF chunk tag as the little-endian 32-bit word a stream reads.
#include <cstdint>

namespace xVideo::xInternal {

constexpr uint32_t FourCC(const char (&tag)[5])
{
    return uint32_t(uint8_t(tag[0])) | uint32_t(uint8_t(tag[1])) << 8 | uint32_t(uint8_t(tag[2])) << 16 |
           uint32_t(uint8_t(tag[3])) << 24;
}

}  // namespace xVideo::xInternal
