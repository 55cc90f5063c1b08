// What every back end of the render device shares: reference counts and
// the short forms of creation.
#include "platform/render_device.h"

#include <cassert>

#include "platform/render_buffer.h"

uint32_t IDeviceResource::AddRef() { return ++references_; }

// Gives back one reference and destroys the object with the last one, so a caller must not touch
// the pointer after a result of 0. The count is copied to a local first because the member no
// longer exists once the object is deleted.
uint32_t IDeviceResource::Release()
{
    assert(references_ > 0);
    const uint32_t left = --references_;
    if (left == 0)
        delete this;
    return left;
}

// Being virtual, it lets the delete in Release destroy the whole derived object; being protected,
// it keeps outside code from deleting a resource past its count.
IDeviceResource::~IDeviceResource() = default;

uint32_t PrimitiveVertexCount(D3DPRIMITIVETYPE type, uint32_t primitiveCount)
{
    // Lists use fresh vertices for each primitive, while strips and fans share them: 10 triangles
    // take 30 vertices as a list but 12 as a strip or fan.
    switch (type) {
    case D3DPT_POINTLIST: return primitiveCount;
    case D3DPT_LINELIST: return primitiveCount * 2;
    case D3DPT_LINESTRIP: return primitiveCount + 1;
    case D3DPT_TRIANGLELIST: return primitiveCount * 3;
    case D3DPT_TRIANGLESTRIP: case D3DPT_TRIANGLEFAN: return primitiveCount + 2;
    }
    // Reached only by a type value that matches none of the cases.
    return 0;
}

IDirect3DTexture9* IDirect3DDevice9::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                                   D3DFORMAT format, D3DPOOL pool)
{
    IDirect3DTexture9* texture = nullptr;
    // The extra pointer argument selects the virtual overload that the back end implements. A
    // failure code gives null whatever was stored in the pointer; on success the caller receives
    // the reference and must release it.
    return FAILED(CreateTexture(width, height, levels, usage, format, pool, &texture)) ? nullptr : texture;
}

IDirect3DSurface9* IDirect3DDevice9::CreateOffscreenPlainSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                                                 D3DPOOL pool)
{
    IDirect3DSurface9* surface = nullptr;
    return FAILED(CreateOffscreenPlainSurface(width, height, format, pool, &surface)) ? nullptr : surface;
}

IDirect3DSurface9* IDirect3DDevice9::CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format)
{
    IDirect3DSurface9* surface = nullptr;
    // The short form fixes what the long one leaves open: no multisampling, quality 0 and a
    // lockable surface.
    return FAILED(CreateRenderTarget(width, height, format, D3DMULTISAMPLE_NONE, 0, true, &surface)) ? nullptr
                                                                                                   : surface;
}

IDirect3DSurface9* IDirect3DDevice9::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format)
{
    IDirect3DSurface9* surface = nullptr;
    // Here the last flag is discard, not lockable as for a render target, and it is passed as
    // false.
    return FAILED(CreateDepthStencilSurface(width, height, format, D3DMULTISAMPLE_NONE, 0, false, &surface))
               ? nullptr
               : surface;
}

IDirect3DVertexBuffer9* IDirect3DDevice9::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf,
                                                             D3DPOOL pool)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    return FAILED(CreateVertexBuffer(length, usage, fvf, pool, &buffer)) ? nullptr : buffer;
}

IDirect3DIndexBuffer9* IDirect3DDevice9::CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format,
                                                           D3DPOOL pool)
{
    IDirect3DIndexBuffer9* buffer = nullptr;
    return FAILED(CreateIndexBuffer(length, usage, format, pool, &buffer)) ? nullptr : buffer;
}
