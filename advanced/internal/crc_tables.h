#pragma once
// The tables of the reflected CRC-32 polynomial 0xEDB88320, made at compile
// time: table[0] is the classic byte table; table[k][b] is the register
// contribution of byte b followed by k zero bytes, which lets the checksum
// take eight bytes per step.
#include <array>
#include <cstdint>

namespace xAdvanced::xInternal {

using eCrcTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr eCrcTables MakeCrcTables()
{
    eCrcTables tables{};
    for (uint32_t b = 0; b < 256; ++b) {
        uint32_t r = b;
        for (int bit = 0; bit < 8; ++bit)
            r = (r >> 1) ^ ((r & 1) ? 0xEDB88320u : 0u);
        tables[0][b] = r;
    }
    for (size_t k = 1; k < tables.size(); ++k)
        for (uint32_t b = 0; b < 256; ++b)
            tables[k][b] = (tables[k - 1][b] >> 8) ^ tables[0][tables[k - 1][b] & 0xFF];
    return tables;
}

}  // namespace xAdvanced::xInternal
