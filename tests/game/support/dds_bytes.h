/*
 * Builds the file in memory from a zeroed header, so a field not set for the kind stays 0. The
 * pixels are appended unchanged and not measured against width and height, so the caller decides
 * whether they fill the image.
 */
#pragma once
// DDS files written by tests: the magic, a header of one kind and the
// given pixel bytes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/image_dds.h"

enum class DdsFixture { dxt1, dxt5, argb, volume, cube };

inline std::vector<uint8_t> DdsBytes(DdsFixture kind, uint32_t width, uint32_t height,
                                     const std::vector<uint8_t>& pixels)
{
    using namespace xPlatform::xImage;
    eDdsHeader header{};
    header.size = sizeof header;
    header.flags = ddsdRequired;
    header.width = width;
    header.height = height;
    header.format.size = sizeof header.format;
    header.caps = ddsCapsTexture;
    if (kind == DdsFixture::argb) {
        header.format.flags = ddpfRgb | ddpfAlphaPixels;
        header.format.rgbBitCount = 32;
        header.format.redMask = 0x00FF0000;
        header.format.greenMask = 0x0000FF00;
        header.format.blueMask = 0x000000FF;
        header.format.alphaMask = 0xFF000000;
    } else {
        // Volume and cube come here too and carry the same code as dxt1; only caps2 sets them
        // apart from it.
        header.format.flags = ddpfFourCC;
        header.format.fourCC = kind == DdsFixture::dxt5 ? 0x35545844 : 0x31545844;
    }
    if (kind == DdsFixture::volume)
        header.caps2 = ddsCaps2Volume | ddsCaps2Cubemap;
    if (kind == DdsFixture::cube)
        header.caps2 = ddsCaps2Cubemap;
    // The pixels begin right after the 4 magic bytes and the header.
    std::vector<uint8_t> bytes(4 + sizeof header);
    std::memcpy(bytes.data(), &ddsMagic, 4);
    std::memcpy(bytes.data() + 4, &header, sizeof header);
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}
