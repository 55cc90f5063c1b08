// Opening a surface for pixel access.
#include "render/surface/surface_iterator.h"

#include <bit>

namespace xRender {

namespace {

// Opens a surface for the life of a cursor and reads or writes single pixels through it. The
// constructor captures before BeginDraw, and the destructor calls EndDraw before Release, which
// may drop the last reference. The pixel size comes from the channel masks, rounded up to whole
// bytes.
int BytesPerPixel(const eRGBAMask& m) { return (std::popcount(m.r | m.g | m.b | m.a) + 7) / 8; }

}  // namespace

eSurfaceIterator::eSurfaceIterator(eSurface* surface) : surface_(surface)
{
    surface_->Capture();
    depth_ = BytesPerPixel(surface_->RGBAMask());
    // A surface that cannot be opened leaves every address null.
    opened_ = surface_->BeginDraw();
    base_ = current_ = opened_ ? static_cast<uint8_t*>(surface_->LockedBits()) : nullptr;
    pitch_ = opened_ ? surface_->Pitch() : 0;
    end_ = base_ == nullptr ? nullptr : base_ + surface_->Size().y * pitch_;
}

eSurfaceIterator::~eSurfaceIterator()
{
    if (opened_)
        surface_->EndDraw();
    surface_->Release();
}

uint32_t eSurfaceIterator::RGBA() const
{
    if (depth_ == 2) {
        uint16_t v;
        std::memcpy(&v, current_, sizeof v);
        return v;
    }
    uint32_t v;
    std::memcpy(&v, current_, sizeof v);
    return v;
}

void eSurfaceIterator::RGBA(uint32_t value)
{
    if (depth_ == 2) {
        // The upper half is dropped: 0xFFFF1234 is stored as 0x1234.
        const uint16_t v = static_cast<uint16_t>(value);
        std::memcpy(current_, &v, sizeof v);
        return;
    }
    std::memcpy(current_, &value, sizeof value);
}

}  // namespace xRender
