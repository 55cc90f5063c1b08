// The texture slot: its references, its bitmap's name and image, and the
// transform of the bitmap's first frame.
#include "render/surface/texture.h"

#include <algorithm>

#include "base/text.h"
#include "io/sdl_reader.h"
#include "loombase/rect_allocator.h"
#include "render/bitmap/bitmap.h"
#include "render/draw/preload.h"
#include "render/sprite/internal/sprite_bitmap.h"
#include "render/surface/surface.h"

namespace xRender {

namespace {

// Keeps a slot's two counted references, one to a bitmap and one to the surface that is drawn.
// Naming a bitmap, by constructor or Load, sets only bitmap_; LoadBitmapA later has the image made
// and takes the bitmap's surface. UnloadBitmap gives up the surface but keeps the bitmap, so
// LoadBitmapA can be called again. Release gives up both.
constexpr const char* kDefaultPath = "/texture/common/";

// The one transform UVTM answers with, overwritten by each call.
Matrix44 frameTransform;

// The bitmap of the name in the format, with the reference the look-up
// gave.
xBitmap::eBitmap* BitmapOf(const string& name, const eSurfaceFormat& format)
{
    xBitmap::eBitmap* bitmap = xSprite::xInternal::BitmapByName(name);
    bitmap->SurfaceFormat(format);
    return bitmap;
}

}  // namespace

// Scales and shifts texture coordinates of 0 to 1 into the frame's part of the texture. A frame
// from 64 to 192 in a width of 256 gets scale 0.5 in e[0] and offset 0.25 in e[8]. An empty size,
// or a frame as large as the texture, gives the identity.
Matrix44 FrameTransform(const eRect& frame, ePoint2Generic<int> dxSize)
{
    const int w = dxSize.x, h = dxSize.y;
    if (w <= 0 || h <= 0 || (frame.right - frame.left == w && frame.bottom - frame.top == h))
        return Matrix44::ID;
    Matrix44 m = Matrix44::ID;
    m.e[0] = static_cast<float>(double(frame.right) / w - double(frame.left) / w);
    m.e[5] = static_cast<float>(double(frame.bottom) / h - double(frame.top) / h);
    m.e[8] = static_cast<float>(double(frame.left) / w);
    m.e[9] = static_cast<float>(double(frame.top) / h);
    return m;
}

eTexture::eTexture(eSurface* surface) { Hold(surface); }

eTexture::eTexture(xBitmap::eBitmap* bitmap) { Hold(bitmap); }

eTexture::eTexture(xBitmap::eBitmap* bitmap, const eSurfaceFormat& format)
{
    Hold(bitmap);
    // Unlike the constructor without a format, this one needs a bitmap that is not null.
    bitmap_->SurfaceFormat(format);
}

eTexture::eTexture(const xIo::eResourceName& name, const eSurfaceFormat& format)
{
    // An empty name leaves the slot without a bitmap.
    if (!name.empty())
        bitmap_ = BitmapOf(name, format);
}

eTexture& eTexture::operator=(const eTexture& other)
{
    if (this == &other)
        return *this;
    // The other's first, in case this slot held its last references.
    eSurface* surface = other.surface_;
    xBitmap::eBitmap* bitmap = other.bitmap_;
    if (surface != nullptr)
        surface->Capture();
    if (bitmap != nullptr)
        bitmap->AddReference();
    Release();
    surface_ = surface;
    bitmap_ = bitmap;
    return *this;
}

void eTexture::Hold(eSurface* surface)
{
    surface_ = surface;
    if (surface_ != nullptr)
        surface_->Capture();
}

void eTexture::Hold(xBitmap::eBitmap* bitmap)
{
    bitmap_ = bitmap;
    if (bitmap_ != nullptr)
        bitmap_->AddReference();
}

void eTexture::Load(xIo::xSdl::eReader& reader, const eSurfaceFormat& format, const char* suffix)
{
    Release();
    // The default path stays pushed until the name has been looked up, with and without the
    // suffix.
    xBitmap::PushDefaultPath(kDefaultPath);
    string name = reader.GetString();
    AsciiLower(&name);
    std::replace(name.begin(), name.end(), '\\', '/');
    if (suffix != nullptr) {
        // The test runs on an expanded copy. The name itself stays unexpanded and gets the suffix
        // only when Find knows the suffixed bitmap.
        string suffixed = name + suffix;
        xBitmap::ExpandName(&suffixed);
        if (xBitmap::Find(suffixed) != nullptr)
            name += suffix;
    }
    xBitmap::eBitmap* bitmap = xSprite::xInternal::BitmapByName(name);
    // Anything before the end of the block belongs to the bitmap, which reads it itself.
    if (!reader.Test(xIo::xSdl::lexBlockEnd))
        bitmap->Load(reader);
    bitmap->SurfaceFormat(format);
    // Stored without Hold, since the look-up already gave a reference and Hold would add a second.
    bitmap_ = bitmap;
    xBitmap::PopDefaultPath(kDefaultPath);
}

void eTexture::Release()
{
    if (surface_ != nullptr)
        surface_->Release();
    surface_ = nullptr;
    ReleaseReference(bitmap_);
}

void eTexture::LoadBitmapA()
{
    // The bitmap's image is made once, in the bitmap's own format; the slot
    // takes the surface it has.
    if (bitmap_ != nullptr && bitmap_->Surface() == nullptr)
        bitmap_->LoadImageA(bitmap_->SurfaceFormat(), true);
    // Tested again after the load, since the bitmap may still have no surface. A slot that already
    // has a surface keeps it.
    if (surface_ != nullptr || bitmap_ == nullptr || bitmap_->Surface() == nullptr)
        return;
    Hold(bitmap_->Surface());
    PreloadTexture(surface_);
}

void eTexture::UnloadBitmap()
{
    // The bitmap and the slot each let go of their own hold on the surface.
    if (bitmap_ != nullptr)
        bitmap_->ReleaseSurface();
    if (surface_ != nullptr)
        surface_->Release();
    surface_ = nullptr;
}

IDirect3DTexture9* eTexture::Texture() const { return surface_ == nullptr ? nullptr : surface_->Texture(); }

const Matrix44& eTexture::UVTM() const
{
    if (bitmap_ == nullptr || bitmap_->Surface() == nullptr)
        return Matrix44::ID;
    // Frame 0 is measured against the device size of the surface, which may differ from the size
    // asked for.
    eRect frame;
    ePoint2Generic<int> axis;
    xSprite::xInternal::Frame(*bitmap_, 0, frame, axis);
    frameTransform = FrameTransform(frame, bitmap_->Surface()->DXSize());
    return frameTransform;
}

}  // namespace xRender
