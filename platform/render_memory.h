#pragma once
// Surfaces and textures whose texels live in memory: the recorder's
// resources, and the copy a drawing back end keeps of its own. A surface's
// memory is made at its first lock, so that targets nobody reads cost none.
//
//     xPlatform::eMemoryTexture* texture = new xPlatform::eMemoryTexture(64, 32, 0, 0, D3DFMT_A8R8G8B8,
//                                                                          D3DPOOL_MANAGED);
//     texture->GetLevelCount();   // 7: 64 x 32 down to 1 x 1
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/platform_api.h"
#include "platform/render_device.h"

namespace xPlatform {

class PLATFORM_API eMemorySurface : public IDirect3DSurface9 {
public:
    eMemorySurface(uint32_t width, uint32_t height, D3DFORMAT format, uint32_t usage, D3DPOOL pool);
    void GetDesc(D3DSURFACE_DESC* desc) const override { *desc = desc_; }
    bool LockRect(D3DLOCKED_RECT* locked, const void* rect, uint32_t flags) override;
    bool UnlockRect() override;
    bool IsLocked() const override { return locked_; }

    const D3DSURFACE_DESC& Desc() const { return desc_; }
    // The bytes of a row: the format's texel size a texel, rounded up to
    // four bytes (platform/render_texels.h).
    int32_t Pitch() const;
    // The memory of the texels, Pitch() bytes a row, made on first use:
    // zero, or left as it comes when the first use is a lock that discards
    // (D3DLOCK_DISCARD: the caller writes every texel). Words of four-byte
    // formats are texels; rows of 16-bit formats hold two bytes a texel.
    uint32_t* Texels() { return Texels(false); }
    // The texels of the area (already within the surface) become the
    // packed texel, its low TexelBytes bytes. An area of the whole surface
    // is filled when the memory is next handed out, so that a surface
    // cleared again and again before anyone reads it fills once.
    void Fill(uint32_t texel, const D3DRECT& area);

protected:
    ~eMemorySurface() override;
    // Targets and depth surfaces answer with the multisampling they were made with.
    void MultiSample(D3DMULTISAMPLE_TYPE type) { desc_.MultiSampleType = type; }
    // Before a lock hands the memory out, and after it was given back.
    virtual void Locking(uint32_t flags) { (void)flags; }
    virtual void Unlocked(uint32_t flags) { (void)flags; }

private:
    uint32_t* Texels(bool discard);
    void FillRows(uint32_t texel, const D3DRECT& area);

    D3DSURFACE_DESC desc_;
    std::unique_ptr<uint32_t[]> texels_;
    uint32_t fillTexel_ = 0;
    bool fillPending_ = false;
    uint32_t lockFlags_ = 0;
    bool locked_ = false;
};

// What a texture is beyond its chain: its kind and, for a volume, the
// slices of its top level.
struct eTextureShape {
    D3DRESOURCETYPE type = D3DRTYPE_TEXTURE;
    uint32_t depth = 1;
};

class PLATFORM_API eMemoryTexture : public IDirect3DTexture9 {
public:
    // Makes the surface of one level (numbered from 0) at its size.
    using eLevelMaker = std::function<IDirect3DSurface9*(uint32_t level, uint32_t width, uint32_t height)>;
    // Makes the surface of one face (0 but for a cube) of one level; rows
    // is the level's height times its slices.
    using eFaceMaker = std::function<IDirect3DSurface9*(uint32_t level, uint32_t face, uint32_t width, uint32_t rows)>;
    // levels 0 makes the full chain down to 1 x 1 (x 1).
    eMemoryTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format, D3DPOOL pool);
    eMemoryTexture(uint32_t width, uint32_t height, uint32_t levels, const eLevelMaker& make);
    eMemoryTexture(eTextureShape shape, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                   D3DFORMAT format, D3DPOOL pool);
    eMemoryTexture(eTextureShape shape, uint32_t width, uint32_t height, uint32_t levels, const eFaceMaker& make);
    uint32_t GetLevelCount() const override { return static_cast<uint32_t>(surfaces_.size() / faces_); }
    bool GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface) override;
    D3DRESOURCETYPE GetType() const override { return shape_.type; }
    bool GetCubeMapSurface(uint32_t face, uint32_t level, IDirect3DSurface9** surface) override;
    uint32_t GetLevelDepth(uint32_t level) const override;
    // The level (face 0) without a new reference; null beyond the chain.
    IDirect3DSurface9* Level(uint32_t level) const { return Face(0, level); }
    // The face's level without a new reference; null beyond the faces or the chain.
    IDirect3DSurface9* Face(uint32_t face, uint32_t level) const;

protected:
    ~eMemoryTexture() override;

private:
    eTextureShape shape_;
    uint32_t faces_ = 1;
    // Level by level, the faces of each level together.
    std::vector<IDirect3DSurface9*> surfaces_;
};

// The surface for the caller, with a reference; missing when there is none.
PLATFORM_API D3DRESULT HandOut(IDirect3DSurface9* surface, IDirect3DSurface9** out, D3DRESULT missing);
// The sides of each level of a chain of levels (0: the full chain).
PLATFORM_API std::vector<std::pair<uint32_t, uint32_t>> LevelSizes(uint32_t width, uint32_t height, uint32_t levels);
// The sides and slices of each level of a volume's chain (0: the full chain).
PLATFORM_API std::vector<std::array<uint32_t, 3>> VolumeLevelSizes(uint32_t width, uint32_t height, uint32_t depth,
                                                                   uint32_t levels);
// Bytes of every level (and face or slice) of a texture of that shape.
PLATFORM_API uint64_t TextureBytes(eTextureShape shape, D3DFORMAT format, uint32_t width, uint32_t height,
                                   uint32_t levels);
// True for the formats a volume takes on every back end: the known
// uncompressed colour formats.
PLATFORM_API bool VolumeFormat(D3DFORMAT format);
// True for the formats every back end knows.
PLATFORM_API bool KnownFormat(D3DFORMAT format);
// Bytes a resource of that format and size takes on the device.
PLATFORM_API uint64_t FormatBytes(D3DFORMAT format, uint32_t width, uint32_t height);

}  // namespace xPlatform
