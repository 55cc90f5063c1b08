// Device resources through the wrapper: a usable device first where the
// resource must not fail, a retry after evicting managed resources where
// video memory may be short, and every failure reported.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "render/device/internal/device_cache.h"
#include "render/device/internal/device_report.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"

namespace xRender {

namespace {

constexpr xDebug::eWhere kCreateFailed{"render_device_create", 40};

// The two constants belong together: 1024 by 1024 texels of A8R8G8B8 at 4 bytes each make 4 MiB,
// the 4u << 20 counted for each probe. Changing the side, the format or the one level in
// ProbeMemory means changing the bytes too.
constexpr uint32_t kProbeSide = 1024;
constexpr uint32_t kProbeBytes = 4u << 20;

// Between skips the eviction after the last failure, as no attempt follows it; AfterEach evicts
// there too, so that video memory is freed even when the creation has failed for good.
enum class eEvict { Between, AfterEach };

// Runs the creation up to `attempts` times, evicting the managed resources
// after a failure: between attempts, or after every one.
template <class Create>
int32_t WithRetry(IDirect3DDevice9* device, int attempts, Create&& create, eEvict evict = eEvict::Between)
{
    // With no attempts allowed nothing is created and this D3D_OK comes back; otherwise the result
    // is that of the last attempt made.
    int32_t result = D3D_OK;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        result = create();
        if (!FAILED(result))
            break;
        // With two attempts that both fail, Between evicts once and AfterEach twice. With one
        // attempt, Between never evicts, which makes it a plain call. Any failing code counts, not
        // only a shortage of memory.
        if (attempt + 1 < attempts || evict == eEvict::AfterEach)
            device->EvictManagedResources();
    }
    return result;
}

}  // namespace

// Measures by allocation: render targets of 4 MiB are made and held until their sum reaches what
// the device says is available or a creation fails. Holding them matters, since a probe released
// at once would let the next take the same memory.
void eRenderDevice::ProbeMemory()
{
    // Read once, before the probes start using up what it reports. With 10 MiB available the loop
    // makes three probes and ends at 12 MiB, so the sum can pass the figure by less than one
    // probe; with 0 it makes none.
    const uint32_t available = device_->GetAvailableTextureMem();
    std::vector<IDirect3DTexture9*> probes;
    uint32_t total = 0;
    while (total < available) {
        IDirect3DTexture9* probe = nullptr;
        if (FAILED(device_->CreateTexture(kProbeSide, kProbeSide, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8,
                                          D3DPOOL_DEFAULT, &probe)))
            break;
        // Counted only once made, so the probe that fails adds nothing to the sum.
        probes.push_back(probe);
        // The sum saturates: near 4 GiB it would wrap and never stop.
        total = total > std::numeric_limits<uint32_t>::max() - kProbeBytes ? std::numeric_limits<uint32_t>::max()
                                                                          : total + kProbeBytes;
    }
    // The probes are owned here alone and must go before returning, or the memory just measured
    // would stay taken.
    for (auto it = probes.rbegin(); it != probes.rend(); ++it)
        (*it)->Release();
    allocatableMemory_ = total;
}

// The screen's device must be usable before anything is made on it; a
// device of its own (a headless one) always is.
static void AcquireIfScreens(IDirect3DDevice9* device)
{
    if (screen.D3D() == device)
        screen.RenderAcquireDevice();
}

// With mayFail, a failure comes back as false and is not reported. Without it, a failure goes to
// Check and the return value is true, so it tells the caller nothing.
bool eRenderDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                  D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture, bool mayFail)
{
    Untaped();
    AcquireIfScreens(device_);
    // Each side is cut on its own, so 8192 by 2048 under a limit of 4096 becomes 4096 by 2048 and
    // the proportions change. A limit of 0 counts as unknown and cuts nothing, as does missing
    // device information.
    if (const eD3DDeviceInfo* info = screen_info.DeviceInfo(); info != nullptr) {
        if (info->caps.MaxTextureWidth != 0)
            width = std::min(width, info->caps.MaxTextureWidth);
        if (info->caps.MaxTextureHeight != 0)
            height = std::min(height, info->caps.MaxTextureHeight);
    }
    *texture = nullptr;
    // Captures by reference, so both attempts use the sizes as cut above.
    auto create = [&] { return device_->CreateTexture(width, height, levels, usage, format, pool, texture); };
    if (!mayFail) {
        xInternal::Check(kCreateFailed, "CreateTexture", WithRetry(device_, 2, create, eEvict::AfterEach));
        return true;
    }
    // Eviction frees video memory, which default pool textures need at creation; for the other
    // pools a second attempt is not made.
    return !FAILED(WithRetry(device_, pool == D3DPOOL_DEFAULT ? 2 : 1, create));
}

// The edge goes to the device as given, without the cut to the device's limits that CreateTexture
// makes. A failure is returned, not reported.
bool eRenderDevice::CreateCubeTexture(uint32_t edge, uint32_t levels, D3DFORMAT format, D3DPOOL pool,
                                      IDirect3DTexture9** texture)
{
    Untaped();
    AcquireIfScreens(device_);
    *texture = nullptr;
    return !FAILED(WithRetry(device_, pool == D3DPOOL_DEFAULT ? 2 : 1, [&] {
        return device_->CreateCubeTexture(edge, levels, 0, format, pool, texture);
    }));
}

bool eRenderDevice::CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                                        D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture)
{
    Untaped();
    AcquireIfScreens(device_);
    *texture = nullptr;
    return !FAILED(WithRetry(device_, pool == D3DPOOL_DEFAULT ? 2 : 1, [&] {
        return device_->CreateVolumeTexture(width, height, depth, levels, 0, format, pool, texture);
    }));
}

// The unnamed parameter is ignored and the device gets a vertex format of 0, so the layout has to
// come from the declaration or format set for the draw.
void eRenderDevice::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t, D3DPOOL pool,
                                       IDirect3DVertexBuffer9** buffer)
{
    Untaped();
    *buffer = nullptr;
    // The cache may no longer count on the device holding its buffers: a new buffer can come at
    // the address of a released one, and an equal pointer would then prove nothing. Cleared before
    // the creation, whatever its result.
    cache_->bindingsHeld = false;
    xInternal::Check(kCreateFailed, "CreateVertexBuffer",
                     WithRetry(device_, pool == D3DPOOL_DEFAULT ? 2 : 1,
                               [&] { return device_->CreateVertexBuffer(length, usage, 0, pool, buffer); }));
}

// One attempt in every pool, with no eviction, unlike CreateVertexBuffer.
void eRenderDevice::CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                      IDirect3DIndexBuffer9** buffer)
{
    Untaped();
    *buffer = nullptr;
    cache_->bindingsHeld = false;
    xInternal::Check(kCreateFailed, "CreateIndexBuffer",
                     device_->CreateIndexBuffer(length, usage, format, pool, buffer));
}

void eRenderDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                              D3DMULTISAMPLE_TYPE multiSample, IDirect3DSurface9** surface)
{
    Untaped();
    AcquireIfScreens(device_);
    *surface = nullptr;
    // Takes no pool and so retries every time: depth surfaces live in video memory, where an
    // eviction can make room.
    xInternal::Check(kCreateFailed, "CreateDepthStencilSurface", WithRetry(device_, 2, [&] {
                         return device_->CreateDepthStencilSurface(width, height, format, multiSample, 0, false,
                                                                   surface);
                     }));
}

void eRenderDevice::CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format,
                                       D3DMULTISAMPLE_TYPE multiSample, bool lockable, IDirect3DSurface9** surface)
{
    Untaped();
    AcquireIfScreens(device_);
    *surface = nullptr;
    xInternal::Check(kCreateFailed, "CreateRenderTarget", WithRetry(device_, 2, [&] {
                         return device_->CreateRenderTarget(width, height, format, multiSample, 0, lockable, surface);
                     }));
}

void eRenderDevice::CreateImageSurface(uint32_t width, uint32_t height, D3DFORMAT format, IDirect3DSurface9** surface)
{
    Untaped();
    AcquireIfScreens(device_);
    *surface = nullptr;
    // The surface lies in system memory, which evicting would not free, so there is one attempt.
    // GetRenderTargetData needs a destination of this kind.
    xInternal::Check(kCreateFailed, "CreateImageSurface",
                     device_->CreateOffscreenPlainSurface(width, height, format, D3DPOOL_SYSTEMMEM, surface));
}

void eRenderDevice::CreateVertexShader(const char* source, IDirect3DVertexShader9** shader)
{
    Untaped();
    *shader = nullptr;
    xInternal::Check(kCreateFailed, "CreateVertexShader", device_->CreateVertexShader(source, shader));
}

void eRenderDevice::CreatePixelShader(const char* source, IDirect3DPixelShader9** shader)
{
    Untaped();
    *shader = nullptr;
    xInternal::Check(kCreateFailed, "CreatePixelShader", device_->CreatePixelShader(source, shader));
}

void eRenderDevice::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                            IDirect3DVertexDeclaration9** declaration)
{
    Untaped();
    *declaration = nullptr;
    xInternal::Check(kCreateFailed, "CreateVertexDeclaration",
                     device_->CreateVertexDeclaration(elements, declaration));
}

// The byte count is ignored: all managed resources are evicted, however few bytes were asked for.
// Their system memory copies remain, so they are uploaded again when next used.
void eRenderDevice::ResourceManagerDiscardBytes(uint32_t)
{
    Untaped();
    device_->EvictManagedResources();
}

}  // namespace xRender
