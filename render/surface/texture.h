#pragma once
// A texture slot, as materials and other drawable things hold one: a
// reference to a bitmap and, once its image is loaded, to the bitmap's
// surface; or a surface alone; or nothing.
//
//     xRender::eTexture slot;
//     slot.Load(reader, {xRender::ST_MANAGED_TEXTURE, xRender::SF_ONE_BIT_ALPHA}, nullptr);
//     slot.LoadBitmapA();                // takes the bitmap's surface
//     dev->SetTexture(0, slot.Texture());
//     slot.Release();                    // empty again
#include "base/point2.h"
#include "geometry/matrix44.h"
#include "io/name.h"
#include "io/sdl_fwd.h"
#include "render/render_api.h"
#include "render/surface/surface_format.h"

class IDirect3DTexture9;
struct eRect;

namespace xRender {

class eSurface;
namespace xBitmap {
class eBitmap;
}

class RENDER_API eTexture {
public:
    eTexture() = default;
    // Holds the surface (one more reference) unless it is null.
    explicit eTexture(eSurface* surface);
    // Holds the bitmap (one more reference) unless it is null.
    explicit eTexture(xBitmap::eBitmap* bitmap);
    // Holds the bitmap, which must not be null, and sets its surface format.
    eTexture(xBitmap::eBitmap* bitmap, const eSurfaceFormat& format);
    // The bitmap of the name in the format; empty for an empty name.
    eTexture(const xIo::eResourceName& name, const eSurfaceFormat& format);
    eTexture(const eTexture& other) { *this = other; }
    // Drops what it held, then holds what the other holds.
    eTexture& operator=(const eTexture& other);
    ~eTexture() { Release(); }

    // Reads a bitmap name (lower-cased, with forward slashes) from the
    // reader, looked for under "/texture/common/"; with a suffix, the name
    // with the suffix when such a bitmap exists. Unless the block ends
    // next, the bitmap reads its own description from the reader.
    void Load(xIo::xSdl::eReader& reader, const eSurfaceFormat& format, const char* suffix);
    // Drops both references; the slot is empty afterwards.
    void Release();
    bool Valid() const { return bitmap_ != nullptr || surface_ != nullptr; }
    eSurface* Surface() const { return surface_; }
    xBitmap::eBitmap* Bitmap() const { return bitmap_; }
    // Takes the bitmap's surface (one reference, handed to preloading),
    // when the slot had none and the bitmap has one.
    void LoadBitmapA();
    // The bitmap gives up its surface and the slot drops its own reference;
    // the bitmap stays.
    void UnloadBitmap();
    // The surface's device texture; null without a surface or for a plain
    // surface.
    IDirect3DTexture9* Texture() const;
    // The texture-coordinate transform that maps the bitmap's first frame
    // inside its surface; the identity without a bitmap. The result stays
    // valid until the next call.
    const Matrix44& UVTM() const;

protected:
    // Forgets both without releasing them.
    void Clear()
    {
        bitmap_ = nullptr;
        surface_ = nullptr;
    }

private:
    void Hold(eSurface* surface);
    void Hold(xBitmap::eBitmap* bitmap);

    xBitmap::eBitmap* bitmap_ = nullptr;
    eSurface* surface_ = nullptr;
};

// The transform of a frame (left, top, right, bottom) in a surface of the
// device size: row 0 and 1 scale u and v, row 2 offsets them; the identity
// when the frame covers the whole surface or the size is empty.
RENDER_API Matrix44 FrameTransform(const eRect& frame, ePoint2Generic<int> dxSize);

// The environment map that materials reflect unless they have their own.
RENDER_API extern eTexture global_env_map;

}  // namespace xRender
