#pragma once
// JPEG files in memory: their size, their pixels as 0xAARRGGBB texels
// (always opaque) and the texels written back as a JPEG file of a fixed
// quality.
//
//     uint32_t width = 0, height = 0;
//     std::vector<uint32_t> texels;
//     if (xPlatform::xImage::DecodeJpeg(bytes, size, 4096, &width, &height, &texels)) ...
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform_api.h"

namespace xPlatform::xImage {

// The quality every JPEG file is written with.
constexpr int jpegQuality = 90;

// The size the file's header gives; false when it is no JPEG file.
PLATFORM_API bool JpegSize(const uint8_t* bytes, size_t size, uint32_t* width, uint32_t* height);
// The pixels, rows top first; false, texels left empty, for a file the
// codec refuses, a progressive one of more scans than real encoders
// write (64), or a side of 0 or above maxSide.
PLATFORM_API bool DecodeJpeg(const uint8_t* bytes, size_t size, uint32_t maxSide, uint32_t* width, uint32_t* height,
                             std::vector<uint32_t>* texels);
// The same into the caller's rows, pitch texels apart, when the file's
// size is exactly width x height; false (the rows as they may be left)
// otherwise.
PLATFORM_API bool DecodeJpegInto(const uint8_t* bytes, size_t size, uint32_t width, uint32_t height, uint32_t* rows,
                                 size_t pitch);
// Rows top first, pitch texels apart; alpha is dropped. False when the
// codec fails.
PLATFORM_API bool EncodeJpeg(const uint32_t* texels, uint32_t width, uint32_t height, size_t pitch,
                             std::vector<uint8_t>* file);

}  // namespace xPlatform::xImage
