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
//     s->Release();
#include <cstdint>

#include "base/point2.h"
#include "platform/render_device.h"
#include "render/render_api.h"
#include "render/surface/surface_format.h"

namespace xRender {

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

    void Capture() { ++references_; }
    void Release();
    int32_t References() const { return references_; }

    // Nestable: the first one locks the whole surface, the last EndDraw
    // unlocks it. Image and system-texture surfaces stay open for life.
    void BeginDraw();
    void EndDraw();
    bool Locked() const { return lockCount_ != 0; }
    void* LockedBits() const { return lockedBits_; }
    int32_t Pitch() const { return pitch_; }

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

protected:
    virtual ~eSurface();

private:
    void SetMasks(D3DFORMAT format);
    void CreateTexture(D3DFORMAT format);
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

}  // namespace xRender
