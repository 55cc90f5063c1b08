#pragma once
// The full-screen passes that the screen effects and the fog map build on:
// render-target textures and surfaces, a quad mapped onto any rectangle of
// a source, copies, downscales and a separable blur, and two screen-size
// target textures and one target surface that passes borrow within a
// frame.
//
//     eSurface* half = xRender::xPostProcess::CreateTargetTexture(2, D3DFMT_A8R8G8B8);
//     xRender::xPostProcess::Copy(nullptr, half, nullptr, nullptr);   // the back buffer, shrunk
//     xRender::xPostProcess::BlurLinear(half, xRender::xPostProcess::TemporaryTargetTexture(0), true);
#include <cstdint>

#include "base/point2.h"
#include "loombase/rect_allocator.h"
#include "platform/render_device.h"
#include "render/render_api.h"

namespace xRender {

class eSurface;

namespace xPostProcess {

// The screen-size temporaries (i 0 or 1); null without a device.
RENDER_API eSurface* TemporaryTargetTexture(int i);
RENDER_API eSurface* TemporaryTargetSurface();

// A one-level render-target texture of the size; null when the device
// refuses it.
RENDER_API eSurface* CreateTargetTexture(const ePoint2Generic<int>& size, D3DFORMAT format);
// The same at the screen's size divided by the divisor.
RENDER_API eSurface* CreateTargetTexture(int divisor, D3DFORMAT format);
// A render-target surface with the screen's multisampling, not lockable.
RENDER_API eSurface* CreateTargetSurface(const ePoint2Generic<int>& size, D3DFORMAT format);
RENDER_API eSurface* CreateTargetSurface(int divisor, D3DFORMAT format);
// The size divided by the divisor (integer division; a divisor below 1
// reads as 1), and the same of the screen's size.
RENDER_API ePoint2Generic<int> Divided(const ePoint2Generic<int>& size, int divisor);
RENDER_API ePoint2Generic<int> ScreenSize(int divisor);

// The device's own colour and depth surfaces as targets.
RENDER_API void SetDefaultTarget();
// Maps the quad onto the rectangle of a source of the size: vertex c4
// the scale and offset of u and v, pixel c3 half a texel of the rectangle.
RENDER_API void SetQuadRect(const eRect& rect, const ePoint2Generic<int>& size);
RENDER_API void SetQuadDimension(const ePoint2Generic<int>& size);
// The quad as a fan of two triangles, with the vertex shader given or the
// quad's own.
RENDER_API void DrawFullScreenQuad(IDirect3DVertexShader9* vs = nullptr);

// Source onto destination: nothing when they are the same; through the
// pixel shader over the rectangle of the source (all of it for null), or
// without one a device stretch (a null source: the back buffer).
RENDER_API void Copy(eSurface* src, eSurface* dst, IDirect3DPixelShader9* shader, const eRect* rect);
// Copy with the downscale shader when none is given.
RENDER_API void Downscale(eSurface* src, eSurface* dst, IDirect3DPixelShader9* shader, const eRect* rect);
// One direction of the blur; a full blur is A into B across, then B back
// into A down.
RENDER_API void BlurLinear(eSurface* src, eSurface* dst, bool horizontal);

// The temporaries, the quad and the shaders, with the device.
RENDER_API void CreateDeviceObjects();
RENDER_API void ReleaseDeviceObjects();

}  // namespace xPostProcess
}  // namespace xRender
