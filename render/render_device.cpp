// The render device's calls, passed to the device in the order made.
#include "render/render_device.h"

#include "base/debug.h"
#include "base/format.h"

namespace xRender {

namespace {

// Forwards engine calls to the wrapped device and turns a failed creation into an error. The
// wrapper's own state is the base vertex, which is kept between calls and added to each indexed
// draw. The headless device at the end installs itself as the global dev and puts the earlier one
// back when destroyed.
constexpr xDebug::eWhere kCreateFailed{"render_device", 60};

// The device answers a failure with null alone, so the error code in the text is fixed. As this
// never returns, the surface creators below hand back non-null pointers.
[[noreturn]] void CreateFailed(const char* what) { xDebug::Error(kCreateFailed, format("%1%: D3DERR_INVALIDCALL") % what); }

}  // namespace

void eRenderDevice::SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE type, uint32_t value)
{
    device_->SetSamplerState(stage, type, value);
}

void eRenderDevice::SetVertexShader(uintptr_t shader) { device_->SetVertexShader(shader); }

void eRenderDevice::SetPixelShader(uintptr_t shader) { device_->SetPixelShader(shader); }

void eRenderDevice::SetVertexShaderConstant(uint32_t startRegister, const void* data, uint32_t count)
{
    device_->SetVertexShaderConstantF(startRegister, static_cast<const float*>(data), count);
}

void eRenderDevice::SetPixelShaderConstant(uint32_t startRegister, const void* data, uint32_t count)
{
    device_->SetPixelShaderConstantF(startRegister, static_cast<const float*>(data), count);
}

void eRenderDevice::SetPaintTargets(uint32_t targets) { device_->SetPaintTargets(targets); }

void eRenderDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount,
                                         uint32_t startIndex, uint32_t primitiveCount)
{
    // The base is the one set last, by SetIndices or SetBaseVertexIndex: with a base of 100, index
    // 5 fetches vertex 105.
    device_->DrawIndexedPrimitive(type, baseVertex_, minIndex, vertexCount, startIndex, primitiveCount);
}

bool eRenderDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                                  D3DPOOL pool, IDirect3DTexture9** texture, bool mayFail)
{
    *texture = device_->CreateTexture(width, height, levels, usage, format, pool);
    // The output is already written here, so a caller that allows failure finds null there along
    // with the false result.
    if (*texture == nullptr && !mayFail)
        CreateFailed("CreateTexture");
    return *texture != nullptr;
}

IDirect3DSurface9* eRenderDevice::CreateImageSurface(uint32_t width, uint32_t height, D3DFORMAT format)
{
    IDirect3DSurface9* surface = device_->CreateOffscreenPlainSurface(width, height, format, D3DPOOL_SYSTEMMEM);
    if (surface == nullptr)
        CreateFailed("CreateImageSurface");
    return surface;
}

IDirect3DSurface9* eRenderDevice::CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format)
{
    IDirect3DSurface9* surface = device_->CreateRenderTarget(width, height, format);
    if (surface == nullptr)
        CreateFailed("CreateRenderTarget");
    return surface;
}

IDirect3DSurface9* eRenderDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format)
{
    IDirect3DSurface9* surface = device_->CreateDepthStencilSurface(width, height, format);
    if (surface == nullptr)
        CreateFailed("CreateDepthStencilSurface");
    return surface;
}

// The old dev is saved in the initialiser list, before the body replaces it.
eHeadlessDevice::eHeadlessDevice() : wrapper_(&device_), previous_(dev) { dev = &wrapper_; }

// Nested headless devices must end in reverse order of creation, or dev is set back to one that is
// already gone.
eHeadlessDevice::~eHeadlessDevice() { dev = previous_; }

}  // namespace xRender
