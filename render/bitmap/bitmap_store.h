#pragma once
// How surface pixels are turned into stored pixels: the channel layout
// they are written in and whether they are converted on the way (made
// opaque, or moved from the surface's layout to another).
//
//     xRender::xBitmap::eStoreProcessor opaque(surface);
//     opaque.NoAlpha();                                   // alpha byte 255
//     xRender::xBitmap::eStoreProcessor grey(surface);
//     grey.CustomMask({0xFF, 0, 0, 0});                   // one byte a pixel
#include <cstdint>

#include "render/render_api.h"
#include "render/surface/surface_format.h"

namespace xRender {

class eSurface;
class eSurfaceIterator;

namespace xBitmap {

// p moved from one channel layout to another: each channel widened to 8
// bits, then narrowed into the target's; a one-bit source alpha becomes 0
// or 255.
RENDER_API uint32_t TranslateChannels(uint32_t p, const eRGBAMask& fromMask, const eRGBAMaskState& from,
                                      const eRGBAMask& toMask, const eRGBAMaskState& to);

class RENDER_API eStoreProcessor {
public:
    enum : uint32_t {
        kConvert = 1,  // pixels go through GetConvertedPixel
        kOpaque = 2,   // the top byte becomes 255
        kCustomMask = 4,  // pixels move from the surface's layout to Mask
    };

    // The masks 0xFF, 0xFF00, 0xFF0000, 0; with a surface, its own.
    explicit eStoreProcessor(const eSurface* surface = nullptr);

    const eRGBAMask& Mask() const { return mask_; }
    const eRGBAMaskState& State() const { return state_; }
    uint32_t Flags() const { return flags_; }
    // Bytes of one stored pixel: the set bits of all masks, rounded up.
    int PixelSize() const;
    // The set bits of all masks together.
    int BitCount() const;
    void NoAlpha() { flags_ |= kConvert | kOpaque; }
    void CustomMask(const eRGBAMask& mask);
    // The pixel under the iterator as stored: raw unless converting.
    uint32_t GetPixel(const eSurfaceIterator& it) const;
    uint32_t GetConvertedPixel(const eSurfaceIterator& it) const;
    // The same for a pixel value already read.
    uint32_t Convert(uint32_t p) const;

private:
    eRGBAMask mask_ = kDefaultMasks;
    eRGBAMaskState state_;
    eRGBAMask sourceMask_ = kDefaultMasks;
    eRGBAMaskState sourceState_;
    uint32_t flags_ = 0;
};

}  // namespace xBitmap
}  // namespace xRender
