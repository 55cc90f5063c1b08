// Render contexts: the targets they draw into and their clearing.
#include <cmath>

#include "render/context/context.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/surface/surface.h"

namespace xRender {

namespace {

// Points the device at a context's surfaces and viewport, and clears them. The binding state lets
// a repeated request for the context's own targets return without a device call. Clearing acts on
// whatever is bound, so targets are set up first.
IDirect3DSurface9* DeviceSurface(const eSurface* surface) { return surface != nullptr ? surface->Surface() : nullptr; }

D3DCOLOR ToDeviceColor(eRGBAColor color)
{
    // Widened before shifting, so alpha never reaches a signed int's top bit; a 255, r 255, g 128,
    // b 0 gives 0xFFFF8000.
    return (uint32_t{color.a} << 24) | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
}

}  // namespace

void eContext::Target(eSurface* color, eSurface* depth)
{
    color_ = color;
    depth_ = depth;
    viewport_ = color != nullptr ? eRect{0, 0, color->Size().x, color->Size().y} : eRect{};
}

void eContext::SetupDefaultTarget(bool force)
{
    // Returning here skips the viewport too: after Target, new values reach the device only with
    // force while state 1 holds.
    if (binding_ == OWN_TARGETS && !force)
        return;
    binding_ = OWN_TARGETS;
    dev->SetRenderTarget(DeviceSurface(color_), DeviceSurface(depth_));
    // Follows the target because Direct3D 9 resets the viewport when render target 0 is set.
    SetupViewport(viewport_);
}

void eContext::SetupCustomTarget(eSurface* color, eSurface* depth)
{
    SetupCustomTarget(DeviceSurface(color), DeviceSurface(depth));
}

void eContext::SetupCustomTarget(IDirect3DSurface9* color, IDirect3DSurface9* depth)
{
    // Makes the next SetupDefaultTarget rebind even without force.
    binding_ = CUSTOM_TARGET;
    dev->SetRenderTarget(color, depth);
}

void eContext::SetupViewport(const eRect& rect)
{
    D3DVIEWPORT9 viewport{};
    viewport.X = static_cast<uint32_t>(rect.left);
    viewport.Y = static_cast<uint32_t>(rect.top);
    viewport.Width = static_cast<uint32_t>(rect.right - rect.left);
    viewport.Height = static_cast<uint32_t>(rect.bottom - rect.top);
    viewport.MinZ = 0.0f;
    viewport.MaxZ = 1.0f;
    dev->SetViewport(&viewport);
}

eRGBAColor eContext::BackGroundColor() const { return haze.Enable() ? haze.Color() : background_; }

void eContext::ClearTarget() { ClearTarget(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, BackGroundColor(), 1.0f, 0.0f); }

void eContext::ClearTarget(uint32_t flags, eRGBAColor color, float z, float stencil)
{
    // With no rectangles given, the clear covers the device's current viewport.
    dev->Clear(0, nullptr, flags, ToDeviceColor(color), z, static_cast<uint32_t>(std::trunc(stencil)));
}

}  // namespace xRender
