// Resources in memory, and what every back end knows of formats.
#include "platform/render_memory.h"

#include <algorithm>

#include "platform/render_texels.h"

namespace xPlatform {

eMemorySurface::eMemorySurface(uint32_t width, uint32_t height, D3DFORMAT format, uint32_t usage, D3DPOOL pool)
{
    desc_.Format = format;
    desc_.Usage = usage;
    desc_.Pool = pool;
    desc_.Width = width;
    desc_.Height = height;
}

eMemorySurface::~eMemorySurface() = default;

// Derived from the format and width at each call; nothing caches it, so it follows desc_ alone.
int32_t eMemorySurface::Pitch() const { return static_cast<int32_t>(RowPitch(desc_.Format, desc_.Width)); }

uint32_t* eMemorySurface::Texels(bool discard)
{
    // The private overload decides how new memory starts. Without discard it is zeroed, so a
    // surface read before it is written gives zeros.
    if (texels_ == nullptr) {
        // Whole words: a pitch is a multiple of four bytes.
        const size_t count = static_cast<size_t>(Pitch()) / sizeof(uint32_t) * desc_.Height;
        texels_ = discard ? std::make_unique_for_overwrite<uint32_t[]>(count) : std::make_unique<uint32_t[]>(count);
    }
    // The pending fill goes in after the allocation, because FillRows writes to texels_ directly
    // and needs the memory to exist.
    if (fillPending_) {
        fillPending_ = false;
        FillRows(fillTexel_, D3DRECT{0, 0, int32_t(desc_.Width), int32_t(desc_.Height)});
    }
    return texels_.get();
}

void eMemorySurface::Fill(uint32_t texel, const D3DRECT& area)
{
    // A fill of the whole surface hides whatever came before, so only the last texel has to be
    // remembered. No memory is made here.
    if (area.x1 == 0 && area.y1 == 0 && area.x2 == int32_t(desc_.Width) && area.y2 == int32_t(desc_.Height)) {
        fillTexel_ = texel;
        fillPending_ = true;
        return;
    }
    // This makes the memory and carries out a pending whole fill first. Otherwise that older fill
    // would later wipe out the partial one written below.
    Texels();
    FillRows(texel, area);
}

void eMemorySurface::FillRows(uint32_t texel, const D3DRECT& area)
{
    auto* bits = reinterpret_cast<uint8_t*>(texels_.get());
    const size_t pitch = static_cast<size_t>(Pitch());
    // An area clipped to nothing can arrive inverted: x1 = 120 and x2 = 100 would give -20, which
    // the clamp turns into 0 texels. The row loop likewise runs zero times when y2 is not above
    // y1.
    const size_t count = static_cast<size_t>(std::max(area.x2 - area.x1, 0));
    for (int32_t y = area.y1; y < area.y2; ++y) {
        uint8_t* row = bits + size_t(y) * pitch;
        if (TexelBytes(desc_.Format) == 2)
            std::fill_n(reinterpret_cast<uint16_t*>(row) + area.x1, count, static_cast<uint16_t>(texel));
        else
            std::fill_n(reinterpret_cast<uint32_t*>(row) + area.x1, count, texel);
    }
}

bool eMemorySurface::LockRect(D3DLOCKED_RECT* locked, const void* rect, uint32_t flags)
{
    // Only the whole surface can be locked, and only once at a time. A refusal leaves locked as it
    // was and calls no hook.
    if (locked_ || rect != nullptr)
        return false;
    // The hook runs before the memory is handed out, so a derived class can still act on the
    // texels the caller is about to see.
    Locking(flags);
    locked_ = true;
    // Kept because UnlockRect takes no flags, yet Unlocked is told those of the lock.
    lockFlags_ = flags;
    locked->pBits = Texels((flags & D3DLOCK_DISCARD) != 0);
    locked->Pitch = Pitch();
    return true;
}

bool eMemorySurface::UnlockRect()
{
    if (!locked_)
        return false;
    // Cleared before the hook, so that Unlocked finds the surface free.
    locked_ = false;
    Unlocked(lockFlags_);
    return true;
}

D3DRESULT HandOut(IDirect3DSurface9* surface, IDirect3DSurface9** out, D3DRESULT missing)
{
    *out = surface;
    if (surface == nullptr)
        return missing;
    // The caller owns this reference and must release it. On a null surface the out pointer is
    // null as well.
    surface->AddRef();
    return D3D_OK;
}

std::vector<std::pair<uint32_t, uint32_t>> LevelSizes(uint32_t width, uint32_t height, uint32_t levels)
{
    std::vector<std::pair<uint32_t, uint32_t>> sizes;
    uint32_t w = std::max(width, 1u), h = std::max(height, 1u);
    for (;;) {
        sizes.emplace_back(w, h);
        // The size of the list is at least 1 here, so levels 0 never matches and the chain runs to
        // 1 x 1. Asking for more levels than that gives the shorter chain: 8 x 2 with 9 levels
        // gives 8 x 2, 4 x 1, 2 x 1 and 1 x 1.
        if (sizes.size() == levels || (w == 1 && h == 1))
            return sizes;
        w = std::max(w / 2, 1u);
        h = std::max(h / 2, 1u);
    }
}

eMemoryTexture::eMemoryTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                               D3DPOOL pool)
    : eMemoryTexture(width, height, levels, [&](uint32_t, uint32_t w, uint32_t h) -> IDirect3DSurface9* {
          return new eMemorySurface(w, h, format, usage, pool);
      })
{
}

eMemoryTexture::eMemoryTexture(uint32_t width, uint32_t height, uint32_t levels, const eLevelMaker& make)
    : eMemoryTexture({}, width, height, levels,
                     [&](uint32_t level, uint32_t, uint32_t w, uint32_t h) { return make(level, w, h); })
{
}

eMemoryTexture::eMemoryTexture(eTextureShape shape, uint32_t width, uint32_t height, uint32_t levels,
                               uint32_t usage, D3DFORMAT format, D3DPOOL pool)
    : eMemoryTexture(shape, width, height, levels, [&](uint32_t, uint32_t, uint32_t w, uint32_t rows) {
          // A volume's level is a single surface with its slices stacked: 16 x 16 with 4 slices
          // becomes 16 wide and 64 rows high.
          return new eMemorySurface(w, rows, format, usage, pool);
      })
{
}

eMemoryTexture::eMemoryTexture(eTextureShape shape, uint32_t width, uint32_t height, uint32_t levels,
                               const eFaceMaker& make)
    : shape_(shape), faces_(shape.type == D3DRTYPE_CUBETEXTURE ? 6 : 1)
{
    // A stray depth on a flat or cube texture would lengthen the chain below and show in
    // GetLevelDepth.
    if (shape.type != D3DRTYPE_VOLUMETEXTURE)
        shape_.depth = 1;
    uint32_t level = 0;
    for (const auto& [w, h, d] : VolumeLevelSizes(width, height, shape_.depth, levels)) {
        // Face relies on this order, level outside and face inside. GetLevelCount relies on each
        // level adding faces_ entries.
        for (uint32_t face = 0; face < faces_; ++face)
            surfaces_.push_back(make(level, face, w, h * d));
        ++level;
    }
}

eMemoryTexture::~eMemoryTexture()
{
    // Gives up the texture's own reference only; those handed out by GetCubeMapSurface belong to
    // their callers.
    for (IDirect3DSurface9* surface : surfaces_)
        surface->Release();
}

IDirect3DSurface9* eMemoryTexture::Face(uint32_t face, uint32_t level) const
{
    // On a cube, face 2 of level 1 is entry 1 * 6 + 2 = 8. The face needs its own check: on a flat
    // texture, face 1 of level 0 would otherwise land on level 1.
    const size_t index = size_t(level) * faces_ + face;
    return face < faces_ && index < surfaces_.size() ? surfaces_[index] : nullptr;
}

bool eMemoryTexture::GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface)
{
    return GetCubeMapSurface(0, level, surface);
}

bool eMemoryTexture::GetCubeMapSurface(uint32_t face, uint32_t level, IDirect3DSurface9** surface)
{
    *surface = Face(face, level);
    if (*surface == nullptr)
        return false;
    (*surface)->AddRef();
    return true;
}

uint32_t eMemoryTexture::GetLevelDepth(uint32_t level) const
{
    // The shift is capped at 31 because shifting a 32-bit value by 32 or more is undefined. A
    // depth of 8 gives 2 at level 2 and stays at 1 from level 3 on.
    return std::max(shape_.depth >> std::min(level, 31u), 1u);
}

std::vector<std::array<uint32_t, 3>> VolumeLevelSizes(uint32_t width, uint32_t height, uint32_t depth,
                                                      uint32_t levels)
{
    std::vector<std::array<uint32_t, 3>> sizes;
    uint32_t w = std::max(width, 1u), h = std::max(height, 1u), d = std::max(depth, 1u);
    for (;;) {
        sizes.push_back({w, h, d});
        // The chain goes on until all three sides are 1, so the depth can outlast the others: 4 x
        // 2 x 8 gives 4 x 2 x 8, 2 x 1 x 4, 1 x 1 x 2 and 1 x 1 x 1.
        if (sizes.size() == levels || (w == 1 && h == 1 && d == 1))
            return sizes;
        w = std::max(w / 2, 1u);
        h = std::max(h / 2, 1u);
        d = std::max(d / 2, 1u);
    }
}

uint64_t TextureBytes(eTextureShape shape, D3DFORMAT format, uint32_t width, uint32_t height, uint32_t levels)
{
    const uint64_t faces = shape.type == D3DRTYPE_CUBETEXTURE ? 6 : 1;
    const uint32_t depth = shape.type == D3DRTYPE_VOLUMETEXTURE ? shape.depth : 1;
    uint64_t bytes = 0;
    // For a 4 x 4 texture of four-byte texels with a full chain this adds 64 + 16 + 4 = 84 bytes;
    // a cube of that edge takes 504.
    for (const auto& [w, h, d] : VolumeLevelSizes(width, height, depth, levels))
        bytes += FormatBytes(format, w, h) * d * faces;
    return bytes;
}

bool KnownFormat(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8: case D3DFMT_X8R8G8B8: case D3DFMT_R5G6B5: case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5: case D3DFMT_A4R4G4B4: case D3DFMT_D15S1: case D3DFMT_D24S8: case D3DFMT_D24X8:
    case D3DFMT_D16: case D3DFMT_D32: case D3DFMT_D24X4S4: case D3DFMT_D16_LOCKABLE: case D3DFMT_R16F:
    case D3DFMT_R32F: case D3DFMT_DXT1: case D3DFMT_DXT2: case D3DFMT_DXT3: case D3DFMT_DXT4: case D3DFMT_DXT5:
        return true;
    default:
        return false;
    }
}

bool VolumeFormat(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8: case D3DFMT_X8R8G8B8: case D3DFMT_R5G6B5: case D3DFMT_X1R5G5B5: case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4: case D3DFMT_R16F: case D3DFMT_R32F:
        return true;
    default:
        return false;
    }
}

uint64_t FormatBytes(D3DFORMAT format, uint32_t width, uint32_t height)
{
    // Widened before multiplying, so that large sides don't overflow 32 bits.
    const uint64_t texels = uint64_t{width} * height;
    switch (format) {
    case D3DFMT_DXT1:
        // DXT1 stores 4 x 4 texels in 8 bytes, half a byte a texel: 64 x 64 takes 2048 bytes.
        return texels / 2;
    case D3DFMT_DXT2: case D3DFMT_DXT3: case D3DFMT_DXT4: case D3DFMT_DXT5:
        return texels;
    case D3DFMT_R5G6B5: case D3DFMT_X1R5G5B5: case D3DFMT_A1R5G5B5: case D3DFMT_A4R4G4B4: case D3DFMT_D16:
    case D3DFMT_D15S1: case D3DFMT_D16_LOCKABLE: case D3DFMT_R16F:
        return texels * 2;
    default:
        // Four bytes a texel, also for a format the cases above don't name.
        return texels * 4;
    }
}

}  // namespace xPlatform

