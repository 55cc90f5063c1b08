// The headless render device: resources in memory, calls recorded.
#include "platform/render_device.h"

#include "platform/render_buffer.h"

#include <algorithm>
#include <cassert>

uint32_t IDeviceResource::AddRef() { return ++references_; }

uint32_t IDeviceResource::Release()
{
    assert(references_ > 0);
    const uint32_t left = --references_;
    if (left == 0)
        delete this;
    return left;
}

IDeviceResource::~IDeviceResource() = default;

IDirect3DSurface9::IDirect3DSurface9(uint32_t width, uint32_t height, D3DFORMAT format, uint32_t usage, D3DPOOL pool)
    : texels_(static_cast<size_t>(width) * height)
{
    desc_.Format = format;
    desc_.Usage = usage;
    desc_.Pool = pool;
    desc_.Width = width;
    desc_.Height = height;
}

void IDirect3DSurface9::GetDesc(D3DSURFACE_DESC* desc) const { *desc = desc_; }

bool IDirect3DSurface9::LockRect(D3DLOCKED_RECT* locked, const void* rect, uint32_t)
{
    if (locked_ || rect != nullptr)
        return false;
    locked_ = true;
    locked->pBits = texels_.data();
    locked->Pitch = static_cast<int32_t>(desc_.Width * sizeof(uint32_t));
    return true;
}

bool IDirect3DSurface9::UnlockRect()
{
    if (!locked_)
        return false;
    locked_ = false;
    return true;
}

IDirect3DTexture9::IDirect3DTexture9(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                     D3DFORMAT format, D3DPOOL pool)
{
    uint32_t w = std::max(width, 1u), h = std::max(height, 1u);
    for (;;) {
        levels_.push_back(new IDirect3DSurface9(w, h, format, usage, pool));
        if (levels_.size() == levels || (w == 1 && h == 1))
            break;
        w = std::max(w / 2, 1u);
        h = std::max(h / 2, 1u);
    }
}

IDirect3DTexture9::~IDirect3DTexture9()
{
    for (IDirect3DSurface9* level : levels_)
        level->Release();
}

bool IDirect3DTexture9::GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface)
{
    if (level >= levels_.size()) {
        *surface = nullptr;
        return false;
    }
    *surface = levels_[level];
    (*surface)->AddRef();
    return true;
}

namespace {

bool Known(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8: case D3DFMT_X8R8G8B8: case D3DFMT_R5G6B5: case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5: case D3DFMT_A4R4G4B4: case D3DFMT_D15S1: case D3DFMT_D24S8: case D3DFMT_D24X8:
    case D3DFMT_D16: case D3DFMT_R16F: case D3DFMT_R32F: case D3DFMT_DXT1: case D3DFMT_DXT2:
    case D3DFMT_DXT3: case D3DFMT_DXT4: case D3DFMT_DXT5:
        return true;
    default:
        return false;
    }
}

bool Creatable(uint32_t width, uint32_t height, D3DFORMAT format) { return width > 0 && height > 0 && Known(format); }

}  // namespace

IDirect3DTexture9* IDirect3DDevice9::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                                   D3DFORMAT format, D3DPOOL pool)
{
    return Creatable(width, height, format) ? new IDirect3DTexture9(width, height, levels, usage, format, pool)
                                            : nullptr;
}

IDirect3DSurface9* IDirect3DDevice9::CreateOffscreenPlainSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                                                 D3DPOOL pool)
{
    return Creatable(width, height, format) ? new IDirect3DSurface9(width, height, format, 0, pool) : nullptr;
}

IDirect3DSurface9* IDirect3DDevice9::CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format)
{
    return Creatable(width, height, format)
               ? new IDirect3DSurface9(width, height, format, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT)
               : nullptr;
}

IDirect3DSurface9* IDirect3DDevice9::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format)
{
    return Creatable(width, height, format)
               ? new IDirect3DSurface9(width, height, format, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT)
               : nullptr;
}

IDirect3DVertexBuffer9* IDirect3DDevice9::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t, D3DPOOL pool)
{
    return length == 0 ? nullptr : new IDirect3DVertexBuffer9(length, usage, pool);
}

IDirect3DIndexBuffer9* IDirect3DDevice9::CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format,
                                                           D3DPOOL pool)
{
    return length == 0 || format != D3DFMT_INDEX16 ? nullptr : new IDirect3DIndexBuffer9(length, usage, pool);
}

void IDirect3DDevice9::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    renderStates_[state] = value;
    record_.renderStates.push_back({state, value});
}

uint32_t IDirect3DDevice9::GetRenderState(D3DRENDERSTATETYPE state) const
{
    const auto found = renderStates_.find(state);
    return found == renderStates_.end() ? 0 : found->second;
}

void IDirect3DDevice9::SetTexture(uint32_t stage, const IDirect3DTexture9* texture)
{
    textures_[stage] = texture;
    record_.textures.push_back({stage, texture});
}

const IDirect3DTexture9* IDirect3DDevice9::GetTexture(uint32_t stage) const
{
    const auto found = textures_.find(stage);
    return found == textures_.end() ? nullptr : found->second;
}

void IDirect3DDevice9::SetStreamSource(const IDirect3DVertexBuffer9* buffer, uint32_t stride)
{
    vertices_ = buffer;
    stride_ = buffer == nullptr ? 0 : stride;
}

void IDirect3DDevice9::SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state, uint32_t value)
{
    samplerStates_[{stage, state}] = value;
    record_.samplerStates.push_back({stage, state, value});
}

uint32_t IDirect3DDevice9::GetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state) const
{
    const auto found = samplerStates_.find({stage, state});
    return found == samplerStates_.end() ? 0 : found->second;
}

void IDirect3DDevice9::SetVertexShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count)
{
    record_.vertexConstants.push_back({firstRegister, std::vector<float>(data, data + 4 * size_t{count})});
}

void IDirect3DDevice9::SetPixelShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count)
{
    record_.pixelConstants.push_back({firstRegister, std::vector<float>(data, data + 4 * size_t{count})});
}

void IDirect3DDevice9::SetPaintTargets(uint32_t targets)
{
    paintTargets_ = targets;
    record_.paintTargets.push_back(targets);
}

void IDirect3DDevice9::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                            uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount)
{
    record_.primitives.push_back({type, baseVertex, vertexCount, startIndex, primitiveCount, vertexShader_,
                                  pixelShader_, paintTargets_, minIndex, vertices_, stride_, indices_, vertexFormat_,
                                  GetTexture(0)});
}

