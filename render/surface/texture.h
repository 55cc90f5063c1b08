#pragma once
// A texture slot, as materials and other drawable things hold one: a
// reference to a surface, or to a bitmap whose surface it takes when
// loaded, or nothing.
//
//     xRender::eTexture slot(surface);   // holds its own reference
//     dev->Device()->...(slot.Texture());
//     slot.Release();                    // empty again
#include "geometry/matrix44.h"
#include "render/render_api.h"

class IDirect3DTexture9;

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
    eTexture(const eTexture& other) { *this = other; }
    // Drops what it held, then holds what the other holds.
    eTexture& operator=(const eTexture& other);
    ~eTexture() { Release(); }

    // Drops the references; the slot is empty afterwards.
    void Release();
    bool Valid() const { return surface_ != nullptr; }
    eSurface* Surface() const { return surface_; }
    xBitmap::eBitmap* Bitmap() const { return bitmap_; }
    // Takes the bitmap's surface, when the slot has a bitmap with one.
    void LoadBitmapA();
    // Drops the surface taken from the bitmap; the bitmap stays.
    void UnloadBitmap();
    // The surface's device texture; null without a surface or for a plain
    // surface.
    IDirect3DTexture9* Texture() const;
    // The texture-coordinate transform of the slot: the identity for a
    // surface alone.
    const Matrix44& UVTM() const { return Matrix44::ID; }

private:
    void Hold(eSurface* surface);

    eSurface* surface_ = nullptr;
    xBitmap::eBitmap* bitmap_ = nullptr;
};

// The environment map that materials reflect unless they have their own.
RENDER_API extern eTexture global_env_map;

}  // namespace xRender
