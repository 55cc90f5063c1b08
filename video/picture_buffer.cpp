/*
 * Allocate sizes an intermediate picture with spare room, the codec writes there unless the target
 * qualifies for direct output, and CopyTo then moves out the visible part. Decoding and CopyTo
 * need the same target, since both test it with Direct.
 */
#include "video/internal/picture_buffer.h"

#include <cstddef>
#include <cstring>

namespace xVideo::xInternal {

namespace {

constexpr int macroblock = 16;
constexpr int bytesPerPixel = 4;

// Adds a further macroblock even to a whole side: 100 gives 112 + 16 = 128, 720 gives 736.
int Rounded(int side) { return (side + macroblock - 1) / macroblock * macroblock + macroblock; }

}  // namespace

void ePictureBuffer::Allocate(ePoint2Generic<int> size)
{
    size_ = size;
    whole_ = size.x % macroblock == 0 && size.y % macroblock == 0;
    pitch_ = Rounded(size.x) * bytesPerPixel;
    bytes_.assign(size_t(pitch_) * size_t(Rounded(size.y)), 0);
}

void ePictureBuffer::Free()
{
    std::vector<uint8_t>().swap(bytes_);
    size_ = {};
    pitch_ = 0;
    whole_ = false;
}

void ePictureBuffer::CopyTo(const eFrameTarget& target) const
{
    if (!target.pixels || Direct(target))
        return;
    auto* to = static_cast<uint8_t*>(target.pixels);
    const size_t row = size_t(size_.x) * bytesPerPixel;
    for (int y = 0; y < size_.y; ++y)
        std::memcpy(to + std::ptrdiff_t(y) * target.pitch, bytes_.data() + size_t(y) * size_t(pitch_), row);
}

}  // namespace xVideo::xInternal
