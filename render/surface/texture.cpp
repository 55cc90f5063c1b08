// The texture slot's references.
#include "render/surface/texture.h"

#include "render/bitmap/bitmap.h"
#include "render/surface/surface.h"

namespace xRender {

eTexture::eTexture(eSurface* surface) { Hold(surface); }

eTexture::eTexture(xBitmap::eBitmap* bitmap) : bitmap_(bitmap)
{
    if (bitmap_ != nullptr)
        bitmap_->AddReference();
}

eTexture& eTexture::operator=(const eTexture& other)
{
    if (this == &other)
        return *this;
    Release();
    Hold(other.surface_);
    bitmap_ = other.bitmap_;
    if (bitmap_ != nullptr)
        bitmap_->AddReference();
    return *this;
}

void eTexture::Hold(eSurface* surface)
{
    surface_ = surface;
    if (surface_ != nullptr)
        surface_->Capture();
}

void eTexture::Release()
{
    UnloadBitmap();
    if (surface_ != nullptr)
        surface_->Release();
    surface_ = nullptr;
    ReleaseReference(bitmap_);
}

void eTexture::LoadBitmapA()
{
    if (bitmap_ == nullptr || bitmap_->Surface() == nullptr || bitmap_->Surface() == surface_)
        return;
    if (surface_ != nullptr)
        surface_->Release();
    Hold(bitmap_->Surface());
}

void eTexture::UnloadBitmap()
{
    if (bitmap_ == nullptr || surface_ == nullptr)
        return;
    surface_->Release();
    surface_ = nullptr;
}

IDirect3DTexture9* eTexture::Texture() const { return surface_ == nullptr ? nullptr : surface_->Texture(); }

}  // namespace xRender
