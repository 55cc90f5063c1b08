#pragma once
// Texels as the device's surfaces hold them: R5G6B5, X1R5G5B5, A1R5G5B5
// and A4R4G4B4 take two bytes a texel, every other format four (block
// formats hold a row of blocks a pitch within the same rows). A row of a
// lock is rounded up to four bytes. Conversions go through ARGB words
// (0xAARRGGBB): narrow channels widen to the nearest 8-bit value, and
// narrow back to the nearest of theirs.
//
//     xPlatform::RowPitch(D3DFMT_R5G6B5, 3);              // 8: six bytes, rounded
//     xPlatform::PackTexel(D3DFMT_R5G6B5, 0xFFFF0000u);   // 0xF800
#include <cstdint>

#include "platform/platform_api.h"
#include "platform/render_types.h"

namespace xPlatform {

// Bytes one texel takes in a lock: 2 for the 16-bit colour formats, else 4.
PLATFORM_API uint32_t TexelBytes(D3DFORMAT format);
// Bytes of a row of a lock of that width.
PLATFORM_API uint32_t RowPitch(D3DFORMAT format, uint32_t width);
// The texel (its low TexelBytes bytes) as an ARGB word. 32-bit formats
// come back as held; 16-bit formats without alpha read as opaque.
PLATFORM_API uint32_t UnpackTexel(D3DFORMAT format, uint32_t texel);
// The ARGB word as a texel of the format.
PLATFORM_API uint32_t PackTexel(D3DFORMAT format, uint32_t argb);
// Count texels at bits to ARGB words, and back.
PLATFORM_API void ReadTexelRow(D3DFORMAT format, const uint8_t* bits, uint32_t count, uint32_t* argb);
PLATFORM_API void WriteTexelRow(D3DFORMAT format, const uint32_t* argb, uint32_t count, uint8_t* bits);
// Width x height texels from one memory to another (pitches in bytes),
// converted when the formats differ; rows copy as they are when not.
PLATFORM_API void ConvertTexels(D3DFORMAT from, const uint8_t* in, int32_t inPitch, D3DFORMAT to, uint8_t* out,
                                int32_t outPitch, uint32_t width, uint32_t height);

}  // namespace xPlatform
