// Surfaces in other formats, types and qualities, and their mip levels.
#include <algorithm>
#include <bit>

#include "loombase/rect_allocator.h"
#include "platform/render_texels.h"
#include "render/device/filter_options.h"
#include "render/device/render_device.h"
#include "render/surface/internal/surface_texels.h"
#include "render/surface/surface.h"

namespace xRender {

namespace {

// Converts surfaces to other formats, types and sizes by building new device resources, filling
// them level by level and handing them to Replace or to a new eSurface. ChangeFormat and
// ApplyQuality swap the resources inside the surface, so they create and check the new ones before
// the old are given up. GetSurface and GetRawSurface leave the pixels as they are and return a
// reference that the caller must release, either to the surface itself or to a copy. UpdateSurface
// refills the smaller mip levels from the top one.
D3DSURFACE_DESC DescOf(IDirect3DSurface9* surface)
{
    D3DSURFACE_DESC desc;
    surface->GetDesc(&desc);
    return desc;
}

// Level i of the texture with a reference for the scope.
class eLevel {
public:
    eLevel(IDirect3DTexture9* texture, uint32_t level) { texture->GetSurfaceLevel(level, &surface_); }
    ~eLevel()
    {
        if (surface_ != nullptr)
            surface_->Release();
    }
    // A copy would release the same reference a second time.
    eLevel(const eLevel&) = delete;
    eLevel& operator=(const eLevel&) = delete;
    // Passes the pointer on unchecked, so users test Get() against null first.
    IDirect3DSurface9* operator->() const { return surface_; }
    IDirect3DSurface9* Get() const { return surface_; }

private:
    IDirect3DSurface9* surface_ = nullptr;
};

// Each level of the target from the source's level first + i.
void CopyLevels(IDirect3DTexture9* target, IDirect3DTexture9* source, uint32_t first)
{
    // With first 2 and a source of four levels, target levels 0 and 1 take source levels 2 and 3.
    // A level that either side cannot give is skipped.
    for (uint32_t i = 0; i < target->GetLevelCount(); ++i) {
        const eLevel to(target, i), from(source, first + i);
        if (to.Get() != nullptr && from.Get() != nullptr)
            xInternal::LoadSurface(to.Get(), from.Get());
    }
}

}  // namespace

void eSurface::ChangeFormat(D3DFORMAT format)
{
    if (surface_ == nullptr)
        return;
    const xInternal::eFpuQuiet quiet;
    // Every way out from here on calls CollectStat(true), which keeps the two calls paired.
    CollectStat(false);
    const D3DSURFACE_DESC desc = DescOf(surface_);
    IDirect3DTexture9* texture = nullptr;
    IDirect3DSurface9* surface = nullptr;
    if (texture_ != nullptr) {
        // A failure is reported by the device; the old resources stay.
        if (!dev->CreateTexture(desc.Width, desc.Height, texture_->GetLevelCount(), desc.Usage, format, desc.Pool,
                                &texture, false) ||
            texture == nullptr || !texture->GetSurfaceLevel(0, &surface)) {
            // The texture can exist although its top level could not be had, so its reference is
            // given back here.
            if (texture != nullptr)
                texture->Release();
            CollectStat(true);
            return;
        }
        CopyLevels(texture, texture_, 0);
    } else {
        dev->CreateImageSurface(desc.Width, desc.Height, format, &surface);
        if (surface == nullptr) {
            CollectStat(true);
            return;
        }
        xInternal::LoadSurface(surface, surface_);
    }
    // Noted before Replace, because an open surface has lockedBits_ pointing into the memory of
    // the old resource.
    const bool keptOpen = lockCount_ != 0;
    Replace(texture, surface);
    if (keptOpen) {
        // Open for life: the pointer moves to the new memory.
        lockedBits_ = nullptr;
        lockCount_ = 0;
        KeepOpen();
    }
    CollectStat(true);
}

void eSurface::ApplyQuality(int levels)
{
    if (texture_ == nullptr)
        return;
    const int n = static_cast<int>(texture_->GetLevelCount());
    // Level n - 1 is the smallest one there is to start from.
    levels = std::min(levels, n - 1);
    // Both sides must keep at least four texels, the side of a DXT block. For 256x64, three levels
    // pass (4 << 3 is 32) and give 32x8. Five levels fail (4 << 5 is 128, more than 64), and the
    // texture then stays whole instead of losing fewer levels.
    if (levels <= 0 || format_.type != ST_MANAGED_TEXTURE || dxSize_.x < (4 << levels) ||
        dxSize_.y < (4 << levels) || (format_.flags & SF_NO_QUALITY))
        return;
    CollectStat(false);
    // The format the texture has, which a format change may have made other
    // than the flags name.
    const D3DFORMAT format = DescOf(surface_).Format;
    ePoint2Generic<int> reduced{dxSize_.x >> levels, dxSize_.y >> levels};
    uint8_t type = format_.type;
    IDirect3DTexture9* texture = CreateTextureForFormat(&reduced, format, &type);
    IDirect3DSurface9* surface = nullptr;
    if (texture == nullptr || !texture->GetSurfaceLevel(0, &surface)) {
        if (texture != nullptr)
            texture->Release();
        CollectStat(true);
        return;
    }
    {
        const xInternal::eFpuQuiet quiet;
        CopyLevels(texture, texture_, static_cast<uint32_t>(levels));
    }
    Replace(texture, surface);
    CollectStat(true);
}

eSurface* eSurface::GetSurface(eSurfaceType type)
{
    if (type == format_.type) {
        Capture();
        return this;
    }
    // A wrapped block texture's flags name no kind to make: its copy is
    // decoded into texels with alpha.
    uint16_t flags = format_.flags;
    // For example, SF_DXT with SF_MIPMAPS, 0x410, becomes 0x12, which is SF_ALPHA with SF_MIPMAPS.
    if (Compressed() && (flags & SF_KIND_MASK) == 0)
        flags = uint16_t((flags & ~SF_DXT) | SF_ALPHA);
    eSurface* copy = new eSurface(size_, {type, flags});
    if (!Compressed())
        copy->CopyFrom(this, {0, 0, size_.x, size_.y}, {0, 0});
    else if (copy->surface_ != nullptr && surface_ != nullptr)
        xInternal::LoadSurface(copy->surface_, surface_);
    return copy;
}

eSurface* eSurface::GetRawSurface()
{
    // Sixteen mask bits mean a two-byte format, such as R5G6B5 with 5 + 6 + 5. A8R8G8B8 has 32, so
    // the surface itself is returned.
    if (!Compressed() && std::popcount(mask_.r | mask_.g | mask_.b | mask_.a) != 16) {
        Capture();
        return this;
    }
    eSurface* raw = new eSurface(size_, {ST_MANAGED_TEXTURE, SF_ALPHA});
    if (raw->surface_ != nullptr && surface_ != nullptr)
        xInternal::LoadSurface(raw->surface_, surface_);
    return raw;
}

void eSurface::UpdateSurface()
{
    if (!(format_.flags & SF_MIPMAPS) || texture_filtering == TF_NONE || texture_ == nullptr)
        return;
    const xInternal::eFpuQuiet quiet;
    const uint32_t levels = texture_->GetLevelCount();
    if (levels < 2)
        return;
    const D3DSURFACE_DESC top = DescOf(surface_);
    if (xInternal::BlockFormat(top.Format) || xPlatform::TexelBytes(top.Format) != 4) {
        // Blocks and two-byte texels: filtered as ARGB words, each level
        // encoded or narrowed again.
        std::vector<uint32_t> texels, next;
        D3DSURFACE_DESC desc;
        if (!xInternal::ReadTexels(surface_, &texels, &desc))
            return;
        uint32_t width = desc.Width, height = desc.Height;
        for (uint32_t i = 1; i < levels; ++i) {
            // A side stops shrinking at one texel: 8x2 goes to 4x1, 2x1 and 1x1.
            const uint32_t w = std::max(width / 2, 1u), h = std::max(height / 2, 1u);
            next.resize(size_t(w) * h);
            xInternal::BoxDown(reinterpret_cast<const uint8_t*>(texels.data()), int32_t(width * 4), width, height,
                               reinterpret_cast<uint8_t*>(next.data()), int32_t(w * 4));
            const eLevel level(texture_, i);
            if (level.Get() != nullptr)
                xInternal::WriteTexels(level.Get(), next.data());
            // The next step filters these words, not the level just written, so losses from
            // encoding do not add up down the chain.
            texels.swap(next);
            width = w;
            height = h;
        }
        return;
    }
    // Each level is read back from the texture to make the next, so the order must rise: level i -
    // 1 has to be finished before level i is made from it.
    for (uint32_t i = 1; i < levels; ++i) {
        const eLevel from(texture_, i - 1), to(texture_, i);
        if (from.Get() == nullptr || to.Get() == nullptr)
            return;
        const D3DSURFACE_DESC desc = DescOf(from.Get());
        D3DLOCKED_RECT in, out;
        if (!from->LockRect(&in, nullptr, D3DLOCK_READONLY | D3DLOCK_NOSYSLOCK))
            return;
        if (!to->LockRect(&out, nullptr, D3DLOCK_NOSYSLOCK)) {
            // The source level is already locked here and must be unlocked before leaving.
            from->UnlockRect();
            return;
        }
        xInternal::BoxDown(static_cast<const uint8_t*>(in.pBits), in.Pitch, desc.Width, desc.Height,
                           static_cast<uint8_t*>(out.pBits), out.Pitch);
        to->UnlockRect();
        from->UnlockRect();
    }
}

}  // namespace xRender
