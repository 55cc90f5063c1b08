// Clearing and copying surfaces, and filling textures.
#include <algorithm>
#include <cstring>

#include "base/debug.h"
#include "loombase/rect_allocator.h"
#include "platform/image_file.h"
#include "platform/render_memory.h"
#include "render/device/render_device.h"
#include "render/surface/internal/surface_texels.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"

namespace xRender {

namespace {

// Clears colour surfaces by writing through their pixel lock and depth surfaces through the
// device, and copies or fills texels. The whole-surface clears forward to the rectangle versions
// with the requested size. CopyTo leaves the work to the device, while CopySurface and FillTexture
// go through ARGB words in memory and write whole levels back with WriteTexels.
constexpr xDebug::eWhere kCompressedClear{"surface", 300};

// D3DRECT holds two corners, not a corner and a size, so the edges carry over unchanged.
D3DRECT DeviceRect(const eRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// The rectangle's part inside 0, 0 to size.
eRect Clipped(const eRect& rect, ePoint2Generic<int> size)
{
    // With a size of 256 x 256, {-5, 10, 300, 40} becomes {0, 10, 256, 40}. A rectangle wholly
    // outside comes out with crossed or equal edges, so callers test Empty before using its width
    // or height.
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, size.x), std::min(rect.bottom, size.y)};
}

uint32_t Word(eRGBAColor color)
{
    uint32_t word;
    std::memcpy(&word, &color, sizeof word);
    return word;
}

}  // namespace

void eSurface::ClearRect(const eRect& rect, eRGBAColor color)
{
    if (format_.type != ST_IMAGE && format_.type != ST_MANAGED_TEXTURE && format_.type != ST_SYSTEM_TEXTURE)
        return;
    if (surface_ == nullptr)
        return;
    D3DSURFACE_DESC desc;
    surface_->GetDesc(&desc);
    // Both the flags and the device format are asked, because ChangeFormat can change the format
    // while the flags stay.
    if (Compressed() || xInternal::BlockFormat(desc.Format)) {
        xDebug::Warning(0, kCompressedClear, "ClearRect: a compressed surface is not cleared");
        return;
    }
    // Only what the lock holds: a rectangle reaching past it is cut.
    const eRect area = Clipped(rect, dxSize_);
    if (area.Empty())
        return;
    eSurfaceIterator it(this);
    if (it.Base() == nullptr)
        return;
    const uint32_t word = Word(color);
    // A 16-bit surface gets the low half as it is, without colour conversion: 0xFF00F81F writes
    // 0xF81F.
    const auto half = static_cast<uint16_t>(word);
    const auto count = static_cast<size_t>(area.Width());
    for (int y = area.bottom - 1; y >= area.top; --y) {
        // Each row's start is looked up afresh, so padding between rows is neither assumed away
        // nor overwritten.
        uint8_t* row = it(area.left, y).Current();
        if (it.PixelDepth() == 2)
            std::fill_n(reinterpret_cast<uint16_t*>(row), count, half);
        else
            std::fill_n(reinterpret_cast<uint32_t*>(row), count, word);
    }
}

void eSurface::ClearZRect(const eRect& rect, float z)
{
    // The device clears whatever is bound, so this surface has to be bound first.
    dev->SetRenderTarget(nullptr, surface_);
    const D3DRECT r = DeviceRect(rect);
    const uint32_t stencil = format_.flags & SF_ALPHA ? D3DCLEAR_STENCIL : 0;
    dev->Clear(1, &r, D3DCLEAR_ZBUFFER | stencil, 0, z, 0);
}

void eSurface::ClearSRect(const eRect& rect, uint32_t stencil)
{
    // Unlike ClearZRect, this does not look at the kind, so the surface must have stencil bits.
    // The depth passed below is unused, as only the stencil flag is set.
    dev->SetRenderTarget(nullptr, surface_);
    const D3DRECT r = DeviceRect(rect);
    dev->Clear(1, &r, D3DCLEAR_STENCIL, 0, 0, stencil);
}

// Uses the requested size: on a 128 x 64 texture made for 100 x 60, the texels beyond 100 x 60
// keep their values.
void eSurface::Clear(eRGBAColor color) { ClearRect({0, 0, size_.x, size_.y}, color); }
void eSurface::ClearZ(float z) { ClearZRect({0, 0, size_.x, size_.y}, z); }
void eSurface::ClearS(uint32_t stencil) { ClearSRect({0, 0, size_.x, size_.y}, stencil); }

void eSurface::CopyTo(eSurface* destination, const eRect& source, ePoint2Generic<int> point) const
{
    const RECT r{source.left, source.top, source.right, source.bottom};
    const POINT at{point.x, point.y};
    // Nothing is clipped or scaled here; the rectangle and the point reach the device as given.
    dev->CopyRects(surface_, &r, 1, destination->surface_, &at);
}

void eSurface::CopyFrom(eSurface* source, const eRect& sourceRect, ePoint2Generic<int> point)
{
    source->CopyTo(this, sourceRect, point);
}

void CopySurface(eSurface* destination, const eRect& destinationRect, eSurface* source, const eRect& sourceRect,
                 uint32_t filter)
{
    const xInternal::eFpuQuiet quiet;
    std::vector<uint32_t> from, to;
    D3DSURFACE_DESC fromDesc, toDesc;
    // The destination is read too, because WriteTexels replaces the whole surface and the texels
    // outside the rectangle must survive.
    if (source->Surface() == nullptr || destination->Surface() == nullptr ||
        !xInternal::ReadTexels(source->Surface(), &from, &fromDesc) ||
        !xInternal::ReadTexels(destination->Surface(), &to, &toDesc))
        return;
    // Each rectangle is cut against its own surface, and the scale follows from what remains: 100
    // texels onto 200, cut to 100, are copied at 1:1.
    const eRect in = Clipped(sourceRect, {int(fromDesc.Width), int(fromDesc.Height)});
    const eRect out = Clipped(destinationRect, {int(toDesc.Width), int(toDesc.Height)});
    if (in.Empty() || out.Empty())
        return;
    // The rectangles as surfaces of their own, so that the scaling is the
    // helper's of whole surfaces.
    auto* piece = new xPlatform::eMemorySurface(in.Width(), in.Height(), D3DFMT_A8R8G8B8, 0, D3DPOOL_SYSTEMMEM);
    auto* scaled = new xPlatform::eMemorySurface(out.Width(), out.Height(), D3DFMT_A8R8G8B8, 0, D3DPOOL_SYSTEMMEM);
    // The texels are packed without padding, so with a source 64 wide, top 2 and left 3, the first
    // row starts at index 2 * 64 + 3 = 131.
    for (int y = 0; y < in.Height(); ++y)
        std::memcpy(piece->Texels() + size_t(y) * in.Width(), from.data() + size_t(in.top + y) * fromDesc.Width + in.left,
                    size_t(in.Width()) * 4);
    // Null rectangles mean the whole of both pieces, and a colour key of 0 turns keying off.
    D3DXLoadSurfaceFromSurface(scaled, nullptr, nullptr, piece, nullptr, nullptr, filter, 0);
    for (int y = 0; y < out.Height(); ++y)
        std::memcpy(to.data() + size_t(out.top + y) * toDesc.Width + out.left, scaled->Texels() + size_t(y) * out.Width(),
                    size_t(out.Width()) * 4);
    piece->Release();
    scaled->Release();
    xInternal::WriteTexels(destination->Surface(), to.data());
}

void FillTexture(eSurface* surface, eRGBAColor color)
{
    IDirect3DTexture9* texture = surface->Texture();
    if (texture == nullptr)
        return;
    const xInternal::eFpuQuiet quiet;
    std::vector<uint32_t> texels;
    // Every level is filled directly, so no mip filtering is needed afterwards. A level that
    // cannot be fetched is skipped and the rest still get the colour.
    for (uint32_t i = 0; i < texture->GetLevelCount(); ++i) {
        IDirect3DSurface9* level = nullptr;
        if (!texture->GetSurfaceLevel(i, &level))
            continue;
        D3DSURFACE_DESC desc;
        level->GetDesc(&desc);
        // Sized anew for each level, as they shrink: 64 x 32 takes 2048 words, the next level 512.
        texels.assign(size_t(desc.Width) * desc.Height, Word(color));
        xInternal::WriteTexels(level, texels.data());
        // GetSurfaceLevel added a reference for this pass of the loop.
        level->Release();
    }
}

}  // namespace xRender
