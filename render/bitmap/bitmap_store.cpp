// The store processor and the channel translation.
#include "render/bitmap/bitmap_store.h"

#include <bit>

#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"

namespace xRender::xBitmap {

namespace {

// Shift counts are taken modulo 32, so that an empty or wide mask shifts
// by what its count leaves.
uint32_t Left(uint32_t v, int n) { return v << (unsigned(n) & 31u); }
uint32_t Right(uint32_t v, int n) { return v >> (unsigned(n) & 31u); }

}  // namespace

uint32_t TranslateChannels(uint32_t p, const eRGBAMask& fromMask, const eRGBAMaskState& from,
                           const eRGBAMask& toMask, const eRGBAMaskState& to)
{
    (void)toMask;
    const uint32_t masks[4] = {fromMask.r, fromMask.g, fromMask.b, fromMask.a};
    uint32_t result = 0;
    for (int c = 0; c < 4; ++c) {
        // Widening only moves the bits to the top of the byte and fills the rest with zeros: a
        // 5-bit 31 becomes 248, not 255.
        uint32_t v = Left(Right(p & masks[c], from.shift[c]), 8 - from.bits[c]);
        // A single alpha bit would widen to 128, which is half transparent, so it is stretched to
        // the full range instead.
        if (c == 3 && from.bits[3] == 1)
            v = v != 0 ? 255 : 0;
        // Narrowing drops the low bits, so 248 goes back to 31 in a 5-bit channel. A target
        // channel of no bits shifts the byte out completely and adds nothing.
        result |= Left(Right(v, 8 - to.bits[c]), to.shift[c]);
    }
    return result;
}

eStoreProcessor::eStoreProcessor(const eSurface* surface)
{
    if (surface != nullptr)
        mask_ = surface->RGBAMask();
    // The source layout is kept apart from mask_, because CustomMask replaces only the target and
    // Convert still needs to know how the surface's pixels are laid out.
    sourceMask_ = mask_;
    state_ = MaskStateOf(mask_);
    sourceState_ = state_;
}

int eStoreProcessor::BitCount() const { return std::popcount(mask_.r | mask_.g | mask_.b | mask_.a); }

int eStoreProcessor::PixelSize() const { return (BitCount() + 7) / 8; }

void eStoreProcessor::CustomMask(const eRGBAMask& mask)
{
    flags_ |= kConvert | kCustomMask;
    mask_ = mask;
    state_ = MaskStateOf(mask);
}

uint32_t eStoreProcessor::Convert(uint32_t p) const
{
    // Opacity is set on the source word, before translation, so a custom layout that takes its
    // alpha from the top byte receives full alpha.
    if ((flags_ & kOpaque) != 0)
        p |= 0xFF000000u;
    if ((flags_ & kCustomMask) == 0)
        return p;
    return TranslateChannels(p, sourceMask_, sourceState_, mask_, state_);
}

uint32_t eStoreProcessor::GetConvertedPixel(const eSurfaceIterator& it) const { return Convert(*it); }

uint32_t eStoreProcessor::GetPixel(const eSurfaceIterator& it) const
{
    return (flags_ & kConvert) != 0 ? GetConvertedPixel(it) : *it;
}

}  // namespace xRender::xBitmap
