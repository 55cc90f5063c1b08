// The post-process targets and the full-screen passes.
#include "render/effect/post_process.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "platform/render_buffer.h"
#include "platform/render_result.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "render/effect/internal/effect_passes.h"
#include "render/effect/internal/post_process_state.h"
#include "render/material/render_flags.h"
#include "render/material/shader.h"
#include "render/surface/surface.h"

namespace xRender::xPostProcess {

using xInternal::xPostProcessState::eState;
using xInternal::xPostProcessState::state;

using xRender::xInternal::xEffectPasses::Drop;
using xRender::xInternal::xEffectPasses::Handle;

namespace {

// Runs full-screen passes by drawing one shared quad, or by a device stretch when no pixel shader
// is given. A shader pass binds its target, sets the quad's mapping constants, texture and states,
// draws, and then unbinds the texture and pixel shader. It leaves its destination bound as render
// target, so a caller that wants the screen next must call SetDefaultTarget. The quad, shaders and
// temporaries live in one shared state, filled by CreateDeviceObjects and emptied by
// ReleaseDeviceObjects.
constexpr xDebug::eWhere kLockFailed{"post_process", 136};
// Position and one texture-coordinate set.
constexpr uint32_t kQuadFormat = VF_POSITION | (1u << VF_TEXCOORDS.shift);
// Five floats of 4 bytes each: x, y, z, u, v.
constexpr uint32_t kQuadStride = 20;
// In fan order, giving triangles 0-1-2 and 0-2-3. v runs against y because textures count rows
// from the top: the bottom corners, y = -1, have v = 1.
constexpr float kQuad[4][5] = {
    {-1, -1, 0.999f, 0, 1},
    {1, -1, 0.999f, 1, 1},
    {1, 1, 0.999f, 1, 0},
    {-1, 1, 0.999f, 0, 0},
};

// No depth, every channel, no alpha test or blending, sampler 0 clamped
// and linear without mips.
void PassStates()
{
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    dev->SetRenderState(D3DRS_ZWRITEENABLE, 0);
    dev->SetRenderState(D3DRS_COLORWRITEENABLE, 15);
    dev->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    // Clamping keeps samples beyond an edge from wrapping round to the opposite side, which would
    // show in the blur.
    dev->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    dev->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    dev->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    dev->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    dev->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
}

// Missing device information counts as no linear filtering, so the stretch falls back to
// D3DTEXF_NONE.
bool StretchFilters()
{
    const eD3DDeviceInfo* device = screen_info.DeviceInfo();
    return device != nullptr && (device->caps.TextureFilterCaps & D3DPTFILTERCAPS_MINFLINEAR) != 0;
}

// A null source means whatever is render target 0 at the moment, so a caller that wants the screen
// must bind it first. The destination must not be null; Copy checks that. The area always fills
// the whole destination.
void Stretch(eSurface* src, eSurface* dst, const eRect* rect)
{
    IDirect3DSurface9* source = src != nullptr ? src->Surface() : nullptr;
    IDirect3DSurface9* backBuffer = nullptr;
    if (src == nullptr) {
        IDirect3DDevice9* device = dev->Device();
        if (device == nullptr || FAILED(device->GetRenderTarget(0, &backBuffer)) || backBuffer == nullptr)
            return;
        source = backBuffer;
    }
    D3DSURFACE_DESC from;
    source->GetDesc(&from);
    const RECT whole{0, 0, int32_t(from.Width), int32_t(from.Height)};
    const RECT area = rect != nullptr ? RECT{rect->left, rect->top, rect->right, rect->bottom} : whole;
    // Filtering matters only when the size changes: 1920x1080 into 960x540 asks for linear, while
    // an equal-sized copy uses none and stays exact.
    const bool resized = area.right - area.left != dst->Size().x || area.bottom - area.top != dst->Size().y;
    dev->StretchRect(source, &area, dst->Surface(), nullptr,
                     resized && StretchFilters() ? D3DTEXF_LINEAR : D3DTEXF_NONE);
    // GetRenderTarget added a reference, which has to be returned; a surface passed in by the
    // caller is not released.
    if (backBuffer != nullptr)
        backBuffer->Release();
}

}  // namespace

// Only the lowest bit counts, so every index stays inside the array: 2 gives target 0 and 3 gives
// target 1.
eSurface* TemporaryTargetTexture(int i) { return state.temporary[i & 1]; }

eSurface* TemporaryTargetSurface() { return state.temporarySurface; }

// Small sizes can reach zero: 1 / 2 is 0, which the target creators below refuse with null.
ePoint2Generic<int> Divided(const ePoint2Generic<int>& size, int divisor)
{
    const int d = divisor > 0 ? divisor : 1;
    return {size.x / d, size.y / d};
}

ePoint2Generic<int> ScreenSize(int divisor) { return Divided(screen.Size(), divisor); }

eSurface* CreateTargetTexture(const ePoint2Generic<int>& size, D3DFORMAT format)
{
    if (dev == nullptr || size.x < 1 || size.y < 1)
        return nullptr;
    IDirect3DTexture9* texture = nullptr;
    if (!dev->CreateTexture(uint32_t(size.x), uint32_t(size.y), 1, D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT,
                            &texture, true) ||
        texture == nullptr)
        return nullptr;
    return eSurface::FromDXTexture(texture, size, true);
}

eSurface* CreateTargetTexture(int divisor, D3DFORMAT format) { return CreateTargetTexture(ScreenSize(divisor), format); }

eSurface* CreateTargetSurface(const ePoint2Generic<int>& size, D3DFORMAT format)
{
    if (dev == nullptr || size.x < 1 || size.y < 1)
        return nullptr;
    IDirect3DSurface9* surface = nullptr;
    // The result is judged by the pointer alone, which stays null unless a surface is made.
    // Direct3D 9 wants a colour target and the depth buffer bound with it to agree in
    // multisampling, hence the screen's type.
    dev->CreateRenderTarget(uint32_t(size.x), uint32_t(size.y), format, screen.PresentParameters().MultiSampleType,
                            false, &surface);
    return surface != nullptr ? eSurface::FromDXSurface(surface, 0) : nullptr;
}

eSurface* CreateTargetSurface(int divisor, D3DFORMAT format) { return CreateTargetSurface(ScreenSize(divisor), format); }

void SetDefaultTarget()
{
    eSurface* color = dev->BackBuffer();
    eSurface* depth = dev->DepthBuffer();
    dev->SetRenderTarget(color != nullptr ? color->Surface() : nullptr, depth != nullptr ? depth->Surface() : nullptr);
}

void SetQuadRect(const eRect& rect, const ePoint2Generic<int>& size)
{
    const float w = float(rect.right - rect.left), h = float(rect.bottom - rect.top);
    // An empty or inverted rectangle leaves the constants of the previous draw in place, and this
    // also avoids the divisions by zero below.
    if (!(w > 0) || !(h > 0) || size.x < 1 || size.y < 1)
        return;
    const float pixel[4] = {0.5f / w, 0.5f / h, 0, 0};
    dev->SetPixelShaderConstant(3, pixel, 1);
    const float sx = float(size.x), sy = float(size.y);
    // A whole 1024x512 source gives scales of 1 and offsets of 0.00049 and 0.00098. Those half
    // texels line up Direct3D 9's pixel centres with texel centres. A rectangle starting at x =
    // 256 would add 0.25 to the u offset.
    const float vertex[4] = {w / sx, float(rect.left) / sx + 0.5f / w, h / sy, float(rect.top) / sy + 0.5f / h};
    dev->SetVertexShaderConstant(4, vertex, 1);
}

void SetQuadDimension(const ePoint2Generic<int>& size) { SetQuadRect(eRect{0, 0, size.x, size.y}, size); }

// The caller must already have set the target, pixel shader, textures and mapping constants.
// Culling and fill mode are set here, so the quad's winding and a leftover wireframe mode don't
// matter.
void DrawFullScreenQuad(IDirect3DVertexShader9* vs)
{
    dev->SetVertexShader(Handle(vs != nullptr ? vs : state.quadVS));
    dev->SetVertices(state.quad, kQuadStride);
    dev->SetVertexFormat(kQuadFormat);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev->SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
    // Without the vertex buffer the same four corners are sent straight from memory.
    if (state.quad != nullptr)
        dev->DrawPrimitive(D3DPT_TRIANGLEFAN, 0, 2);
    else
        dev->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, kQuad, kQuadStride);
}

void Copy(eSurface* src, eSurface* dst, IDirect3DPixelShader9* shader, const eRect* rect)
{
    // Two null surfaces also count as the same and do nothing.
    if (src == dst || dst == nullptr)
        return;
    if (shader == nullptr) {
        Stretch(src, dst, rect);
        return;
    }
    // A shader pass needs a texture to sample, so unlike the stretch it can't read the back buffer
    // through a null source.
    if (src == nullptr)
        return;
    dev->SetRenderTarget(dst->Surface(), nullptr);
    if (rect != nullptr)
        SetQuadRect(*rect, src->Size());
    else
        SetQuadDimension(src->Size());
    dev->SetTexture(0, src->Texture());
    PassStates();
    dev->SetPixelShader(Handle(shader));
    DrawFullScreenQuad(nullptr);
    // Unbound so that the next pass may render into this texture; one texture must not be sampled
    // and drawn to at once.
    dev->SetTexture(0, nullptr);
    dev->SetPixelShader(0);
}

void Downscale(eSurface* src, eSurface* dst, IDirect3DPixelShader9* shader, const eRect* rect)
{
    // If the downscale shader is missing too, Copy gets null and stretches instead.
    Copy(src, dst, shader != nullptr ? shader : state.downscalePS, rect);
}

void BlurLinear(eSurface* src, eSurface* dst, bool horizontal)
{
    if (src == nullptr || dst == nullptr || src == dst)
        return;
    PassStates();
    dev->SetRenderTarget(dst->Surface(), nullptr);
    dev->SetPixelShader(Handle(horizontal ? state.blurHorizontalPS : state.blurVerticalPS));
    // The mapping follows the source's size, so the destination may have another size.
    SetQuadDimension(src->Size());
    dev->SetTexture(0, src->Texture());
    DrawFullScreenQuad(state.blurVS);
    dev->SetTexture(0, nullptr);
    dev->SetPixelShader(0);
}

void CreateDeviceObjects()
{
    // A device of the screen's own is waited for; one made without the
    // screen (headless, tests) is used as it is.
    if (screen.D3D() != nullptr)
        screen.RenderAcquireDevice();
    if (dev == nullptr)
        return;
    eState& s = state;
    // The pointers are overwritten without dropping old ones, so a repeated call must come after
    // ReleaseDeviceObjects. A target that can't be made stays null.
    s.temporary[0] = CreateTargetTexture(1, D3DFMT_A8R8G8B8);
    s.temporary[1] = CreateTargetTexture(1, D3DFMT_A8R8G8B8);
    s.temporarySurface = CreateTargetSurface(1, D3DFMT_A8R8G8B8);
    dev->CreateVertexBuffer(sizeof(kQuad), D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT, &s.quad);
    if (s.quad != nullptr) {
        void* data = nullptr;
        if (!s.quad->Lock(0, 0, &data, 0) || data == nullptr)
            xDebug::Error(kLockFailed, format("Can't lock the quad's vertex buffer: %1%") % GetErrorDesc(D3DERR_INVALIDCALL));
        std::memcpy(data, kQuad, sizeof(kQuad));
        s.quad->Unlock();
    }
    // The files hold both stages; the vertex one is built with VERTEX.
    static const xShader::eDefineItem vertex[] = {{"VERTEX", "1"}, {nullptr, nullptr}};
    s.blurVS = xShader::CreateVertexShader("postprocess/gauss_blur", "VS", vertex);
    s.blurHorizontalPS = xShader::CreatePixelShader("postprocess/gauss_blur", "PS_Horiz", nullptr);
    s.blurVerticalPS = xShader::CreatePixelShader("postprocess/gauss_blur", "PS_Vert", nullptr);
    s.quadVS = xShader::CreateVertexShader("postprocess/post_process", "QuadVS", vertex);
    s.copyPS = xShader::CreatePixelShader("postprocess/post_process", "CopyPS", nullptr);
    s.downscalePS = xShader::CreatePixelShader("postprocess/post_process", "DownscalePS", nullptr);
}

// Must run before a device reset: Direct3D 9 refuses one while D3DPOOL_DEFAULT resources, such as
// these targets and the quad, still exist.
void ReleaseDeviceObjects()
{
    eState& s = state;
    Drop(s.blurHorizontalPS);
    Drop(s.blurVerticalPS);
    Drop(s.blurVS);
    Drop(s.temporarySurface);
    Drop(s.temporary[0]);
    Drop(s.temporary[1]);
    Drop(s.quad);
    Drop(s.quadVS);
    Drop(s.copyPS);
    Drop(s.downscalePS);
}

}  // namespace xRender::xPostProcess
