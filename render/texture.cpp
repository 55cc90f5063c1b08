// The texture slot's references.
#include "render/texture.h"

#include "render/surface.h"

namespace xRender {

eTexture::eTexture(eSurface* surface) : surface_(surface)
{
    if (surface_ != nullptr)
        surface_->Capture();
}

eTexture& eTexture::operator=(const eTexture& other)
{
    if (this == &other)
        return *this;
    Release();
    surface_ = other.surface_;
    if (surface_ != nullptr)
        surface_->Capture();
    return *this;
}

void eTexture::Release()
{
    if (surface_ != nullptr)
        surface_->Release();
    surface_ = nullptr;
}

IDirect3DTexture9* eTexture::Texture() const { return surface_ == nullptr ? nullptr : surface_->Texture(); }

}  // namespace xRender
