#pragma once
// What the image formats share: the rectangle of a surface they draw rows
// of texels into, a chunked byte reader over the stream, the back buffer
// read back into a surface, and their reports.
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/debug.h"
#include "base/point2.h"
#include "io/stream.h"
#include "loombase/rect_allocator.h"
#include "render/bitmap/bitmap_store.h"
#include "render/render_api.h"
#include "render/surface/surface_format.h"
#include "render/surface/surface_iterator.h"

namespace xRender::xBitmap::xInternal {

// The ARGB layout of texel words.
constexpr eRGBAMask kArgbMasks{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};

// Rows of 0xAARRGGBB texels into a surface's rectangle, clipped to the
// image and the surface, in the surface's own layout (2-byte surfaces
// through their masks). A compressed or unopened surface takes nothing.
class RENDER_LOCAL ePixelTarget {
public:
    ePixelTarget(eSurface* surface, const eRect& rect, ePoint2Generic<int> imageSize);
    bool Ok() const { return ok_; }
    // Row y of the image (0 its top row), imageSize.x texels.
    void PutRow(int y, const uint32_t* texels);

private:
    eSurfaceIterator it_;
    eRect rect_;
    int width_ = 0;
    int height_ = 0;
    bool ok_ = false;
    eRGBAMask mask_;
    eRGBAMaskState state_;
    eRGBAMaskState argbState_;
};

// A whole image of texel words, rows top first, into the rectangle.
RENDER_LOCAL void PutTexels(eSurface* surface, const eRect& rect, ePoint2Generic<int> size, const uint32_t* texels);

// Bytes of a stream read in blocks, so that decoders can take a few at a
// time; never past the stream's end.
class RENDER_LOCAL eByteReader {
public:
    explicit eByteReader(xIo::eStream& stream) : stream_(stream) {}
    // False, nothing taken, when fewer than n bytes remain.
    bool Read(void* destination, size_t n)
    {
        if (end_ - pos_ >= n) {
            std::memcpy(destination, buffer_ + pos_, n);
            pos_ += n;
            return true;
        }
        return Refill(destination, n);
    }
    // Bytes not yet taken.
    size_t Left() const { return (end_ - pos_) + size_t(stream_.Left()); }

private:
    bool Refill(void* destination, size_t n);

    xIo::eStream& stream_;
    uint8_t buffer_[16384];
    size_t pos_ = 0;
    size_t end_ = 0;
};

// The rectangle's pixels as texel words, rows top first (2-byte surfaces
// through their masks); false when the surface cannot be opened.
RENDER_LOCAL bool ReadTexels(eSurface* source, const eRect& rect, std::vector<uint32_t>* texels);
// The whole stream from its start; empty when it is larger than limit.
RENDER_LOCAL std::vector<uint8_t> ReadWhole(xIo::eStream& stream, size_t limit);
// The back buffer's pixels on a new plain A8R8G8B8 surface the caller
// releases; null without a device or back buffer.
RENDER_LOCAL eSurface* ReadBackBuffer();
// Writes the rectangle's rows (bottom row first unless topFirst), each
// pixel's low PixelSize bytes as the processor gives them, each row padded
// with padByte to a multiple of padTo bytes.
RENDER_LOCAL void WriteRows(xIo::eStream& out, eSurface* source, const eRect& rect,
                            const eStoreProcessor& processor, bool topFirst, int padTo, uint8_t padByte);
// A refused file: the text, given the file's name, as a warning of level
// 0; answers false.
RENDER_LOCAL bool Refuse(const xDebug::eWhere& where, const string& text);

}  // namespace xRender::xBitmap::xInternal
