/*
 * Computes a CRC-32 one byte at a time, using a 256-entry table built at compile time that
 * replaces eight single-bit steps per byte.
 */
#include "qx_theora/qx/internal/qx_crc32.h"

#include <array>

namespace qx::internal {

namespace {

constexpr std::array<uint32_t, 256> makeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) != 0 ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr std::array<uint32_t, 256> table = makeTable();

} // namespace

uint32_t crc32(const char* bytes, int32_t length)
{
    // With a length of 0 or less the loop is skipped and the final inversion gives 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (int32_t i = 0; i < length; ++i)
        crc = table[(crc ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace qx::internal
