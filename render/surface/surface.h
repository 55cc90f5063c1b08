#pragma once
// The engine's handle on pixel memory of the device: a plain surface, a
// texture with the surface of its top level, a render target or a depth
// surface, with the size asked for, the size the device allocated, its
// format and a nestable lock for drawing pixel by pixel. Reference-counted:
// the creator holds the first reference, Release deletes at zero.
//
//     xRender::eSurface* s = new xRender::eSurface({64, 64}, {xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA});
//     {
//         xRender::eSurfaceIterator it(s);
//         it(3, 4).RGBA(0xFF00FF00);
//     }
//     s->UpdateSurface();
//     s->Release();
#include <cstdint>

#include "base/color.h"
#include "base/point2.h"
#include "io/name.h"
#include "platform/render_device.h"
#include "render/render_api.h"
#include "render/surface/surface_format.h"

struct eRect;

namespace xRender {

struct eSurfaceDebugInfo;
namespace xBitmap {
class eStoreProcessor;
}

// The largest texture side that power-of-two rounding accepts.
RENDER_API extern int32_t max_surface_size;

// The power of two at or above n, at least 2; above max_surface_size it is
// the error "Texture or surface size is too big" (the value is used when
// the handler returns).
RENDER_API int RoundSurfaceSide(int n);

class RENDER_API eSurface {
public:
    // Empty: no resource, type ST_NONE.
    eSurface();
    // Creates the device resource; "Invalid surface size" for a side not
    // above 0, "Invalid surface type" for types 5 to 7, "Unsupported surface
    // format" for a kind that names no format.
    eSurface(ePoint2Generic<int> size, eSurfaceFormat format);
    eSurface(const eSurface&) = delete;
    eSurface& operator=(const eSurface&) = delete;

    // Wraps a device surface, taking over the caller's reference; the flags
    // are those of its format with the extra ones.
    static eSurface* FromDXSurface(IDirect3DSurface9* surface, int extraFlags);
    // Wraps a texture, taking over the caller's reference; the device size
    // is the size given, rounded to powers of two unless exact.
    static eSurface* FromDXTexture(IDirect3DTexture9* texture, ePoint2Generic<int> size, bool exact);
    // The same with the device size the texture's top level has, which may
    // be smaller than the size given (top levels left out of the file).
    static eSurface* FromReducedTexture(IDirect3DTexture9* texture, ePoint2Generic<int> size);
    // Shares the other surface's resources, format and sizes (not its lock).
    void MakeCopy(const eSurface& other);

    // Plain counts: Release deletes when the count reaches 0.
    void Capture() { ++references_; }
    void Release();
    int32_t References() const { return references_; }

    // Nestable: the first one locks the whole surface, the last EndDraw
    // unlocks it. Image and system-texture surfaces stay open for life. A
    // lock that fails leaves the count as it was and answers false.
    bool BeginDraw();
    void EndDraw();
    bool Locked() const { return lockCount_ != 0; }
    void* LockedBits() const { return lockedBits_; }
    int32_t Pitch() const { return pitch_; }

    // The resources again in another device format, the pixels converted;
    // flags and masks stay. When the new resource cannot be made the old
    // ones stay.
    void ChangeFormat(D3DFORMAT format);
    // Drops that many top mip levels of a managed texture (the sizes keep
    // their full-quality values); see the .cpp for when nothing changes.
    void ApplyQuality(int levels);
    // The same pixels on a surface of the type: this one with one more
    // reference when it has the type, else a new copy. The caller releases.
    eSurface* GetSurface(eSurfaceType type);
    // A surface whose pixels read as ARGB words: this one with one more
    // reference, or a new managed A8R8G8B8 copy of a compressed or 16-bit
    // one. The caller releases.
    eSurface* GetRawSurface();
    // Builds the lower mip levels from level 0 with a box filter, when the
    // surface has a full chain and texture filtering is not "none".
    void UpdateSurface();

    // The colour's ARGB word into every pixel of the rectangle (types 0, 1
    // and 3; 16-bit surfaces take its low half; compressed ones are refused
    // with a warning).
    void ClearRect(const eRect& rect, eRGBAColor color);
    // Binds this surface as the depth surface (left bound) and clears the
    // rectangle's depth, and its stencil to 0 on kinds with stencil.
    void ClearZRect(const eRect& rect, float z);
    void ClearSRect(const eRect& rect, uint32_t stencil);
    void Clear(eRGBAColor color);
    void ClearZ(float z);
    void ClearS(uint32_t stencil);
    // The source rectangle of this surface onto the destination at point.
    void CopyTo(eSurface* destination, const eRect& source, ePoint2Generic<int> point) const;
    // The source's rectangle onto this surface at point.
    void CopyFrom(eSurface* source, const eRect& sourceRect, ePoint2Generic<int> point);
    // Stores the whole surface as an image file of the name's extension
    // (".bmp", ".dds", ".jpg", ".tga"), its pixels as the processor gives
    // them (without one, in its own layout); a surface that cannot be read
    // is stored through a readable copy. False when the extension names no
    // format (reported) or the file cannot be written.
    bool SaveImage(const xIo::eFileName& name, const xBitmap::eStoreProcessor* processor = nullptr) const;
    void GetInfo(eSurfaceDebugInfo* info) const;

    eSurfaceType Type() const { return static_cast<eSurfaceType>(format_.type); }
    uint16_t Flags() const { return format_.flags; }
    const eSurfaceFormat& Format() const { return format_; }
    const ePoint2Generic<int>& Size() const { return size_; }
    const ePoint2Generic<int>& DXSize() const { return dxSize_; }
    IDirect3DSurface9* Surface() const { return surface_; }
    IDirect3DTexture9* Texture() const { return texture_; }
    const eRGBAMask& RGBAMask() const { return mask_; }
    const eRGBAMaskState& RGBAState() const { return maskState_; }
    bool Compressed() const { return (format_.flags & SF_DXT) != 0; }
    // Types 0, 1, 3 and 8 when not compressed.
    bool Readable() const;

    // Byte counters of the surfaces the device holds; nothing adds to them,
    // so they read 0.
    static int32_t AllocatedBytes() { return allocatedBytes; }
    static int32_t CompressedTexBytes() { return compressedTexBytes; }
    static int32_t UncompressedTexBytes() { return uncompressedTexBytes; }
    static int32_t RendertargetBytes() { return rendertargetBytes; }
    static int32_t DepthbufferBytes() { return depthbufferBytes; }
    static int32_t InterfaceBytes() { return interfaceBytes; }

    static int32_t allocatedBytes;
    static int32_t compressedTexBytes;
    static int32_t uncompressedTexBytes;
    static int32_t rendertargetBytes;
    static int32_t depthbufferBytes;
    static int32_t interfaceBytes;

protected:
    virtual ~eSurface();
    // Before the surface gives up its device objects (false) and after it
    // took new ones (true); keeps no statistics.
    void CollectStat(bool adding) const { (void)adding; }

private:
    void SetMasks(D3DFORMAT format);
    // A texture of the format at the device size (rounded in place), of
    // this surface's type or a render-target texture when asked first.
    IDirect3DTexture9* CreateTextureForFormat(ePoint2Generic<int>* dxSize, D3DFORMAT format, uint8_t* type) const;
    // Takes the texture and its top level in place of the resources held.
    void Replace(IDirect3DTexture9* texture, IDirect3DSurface9* surface);
    void KeepOpen();

    int32_t references_ = 1;
    eSurfaceFormat format_;
    ePoint2Generic<int> size_;
    IDirect3DSurface9* surface_ = nullptr;
    IDirect3DTexture9* texture_ = nullptr;
    ePoint2Generic<int> dxSize_;
    eRGBAMask mask_ = kDefaultMasks;
    eRGBAMaskState maskState_;
    void* lockedBits_ = nullptr;
    int32_t pitch_ = 0;
    uint16_t lockCount_ = 0;
};

// Loads the source rectangle into the destination rectangle, scaled with
// the tent filter where the sizes differ (the filter word is not used).
RENDER_API void CopySurface(eSurface* destination, const eRect& destinationRect, eSurface* source,
                            const eRect& sourceRect, uint32_t filter);
// Every texel of every level of the surface's texture becomes the colour.
RENDER_API void FillTexture(eSurface* surface, eRGBAColor color);
// Stores the back buffer as an image of the name's extension (".jpg" at
// the codec's fixed quality, ".tga" at 24 bits); false when it cannot be
// read back, the extension names no format or the file cannot be written.
RENDER_API bool SaveScreenShot(const xIo::eFileName& name);

}  // namespace xRender
