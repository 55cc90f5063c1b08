#pragma once
// The standard reflected CRC-32 (polynomial 0xEDB88320, all ones in and out).
#include <cstdint>

namespace qx::internal {

uint32_t crc32(const char* bytes, int32_t length);

} // namespace qx::internal
