// Locking a video texture's level for an upload.
#include "qx_theora/av/internal/av_texture_lock.h"

#include "platform/render_device.h"

namespace av::internal {

TextureLock::TextureLock(IDirect3DSurface9* surface) : _surface(surface)
{
    // A null surface is accepted, so the answer of levelSurface() can be passed in unchecked;
    // locked() then stays false.
    if (_surface == nullptr)
        return;
    D3DLOCKED_RECT locked;
    if (_surface->LockRect(&locked, nullptr, D3DLOCK_DISCARD)) {
        _bits = static_cast<uint8_t*>(locked.pBits);
        // The pitch is in bytes and may exceed the width of the texels, so row() steps by it.
        _pitch = locked.Pitch;
    }
}

TextureLock::~TextureLock()
{
    if (_surface == nullptr)
        return;
    if (_bits != nullptr)
        _surface->UnlockRect();
}

IDirect3DSurface9* levelSurface(IDirect3DTexture9* texture)
{
    IDirect3DSurface9* surface = nullptr;
    if (texture == nullptr || !texture->GetSurfaceLevel(0, &surface))
        return nullptr;
    return surface;
}

} // namespace av::internal
