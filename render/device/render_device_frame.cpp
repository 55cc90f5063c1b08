// Frame and target operations, straight to the device.
#include <cstdint>
#include <algorithm>

#include "platform/render_texels.h"
#include "render/device/internal/device_report.h"
#include "render/device/render_device.h"
#include "render/device/internal/shader_version.h"

namespace xRender {

namespace {

constexpr xDebug::eWhere kFrameFailed{"render_device_frame", 30};

}  // namespace

// Also sets the pixel shader version for the scene, which holds until EndScene puts it back to -1.
// It is read again from the device's caps at each scene.
void eRenderDevice::BeginScene()
{
    Untaped();
    xInternal::Check(kFrameFailed, "BeginScene", device_->BeginScene());
    D3DCAPS9 caps{};
    device_->GetDeviceCaps(&caps);
    sceneShaderVersion_ = xInternal::PixelShaderVersion(caps);
}

void eRenderDevice::EndScene()
{
    Untaped();
    // Reset before the device call, so that the version is gone even if ending the scene fails.
    sceneShaderVersion_ = -1;
    xInternal::Check(kFrameFailed, "EndScene", device_->EndScene());
}

// Clears the targets on the device; the overload without arguments resets the state cache instead.
// A count of 0 with null rects clears the whole viewport.
void eRenderDevice::Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR color, float z,
                          uint32_t stencil)
{
    Untaped();
    xInternal::Check(kFrameFailed, "Clear", device_->Clear(count, rects, flags, color, z, stencil));
}

void eRenderDevice::StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* destination,
                                const RECT* destinationRect, D3DTEXTUREFILTERTYPE filter)
{
    Untaped();
    xInternal::Check(kFrameFailed, "StretchRect",
                     device_->StretchRect(source, sourceRect, destination, destinationRect, filter));
}

void eRenderDevice::GetRenderTargetData(IDirect3DSurface9* target, IDirect3DSurface9* destination)
{
    Untaped();
    const int32_t result = device_->GetRenderTargetData(target, destination);
    // A lost device is an expected state and passes without a report; the caller is not told that
    // the destination was not filled.
    if (result != D3DERR_DEVICELOST)
        xInternal::Check(kFrameFailed, "GetRenderTargetData", result);
}

// Only the first rectangle is copied, as the count is ignored. Null rects mean the whole source
// and a null point the destination's origin.
void eRenderDevice::CopyRects(IDirect3DSurface9* source, const RECT* rects, uint32_t, IDirect3DSurface9* destination,
                              const POINT* point)
{
    Untaped();
    // Rows copy as they are between surfaces of one format, converted
    // between formats, cut to what both surfaces hold.
    D3DSURFACE_DESC from, to;
    source->GetDesc(&from);
    destination->GetDesc(&to);
    RECT r{0, 0, static_cast<int32_t>(from.Width), static_cast<int32_t>(from.Height)};
    if (rects != nullptr)
        r = rects[0];
    const POINT at = point != nullptr ? *point : POINT{};
    // From a 256 by 256 source, the rectangle 200, 0, 300, 64 gives width 56 and height 64. Placed
    // at 100, 0 on a 128 by 128 destination, only 28 columns fit, so 28 by 64 texels are copied.
    const int32_t width = std::min({r.right, static_cast<int32_t>(from.Width)}) - r.left;
    const int32_t height = std::min({r.bottom, static_cast<int32_t>(from.Height)}) - r.top;
    const int32_t columns = std::min(width, static_cast<int32_t>(to.Width) - at.x);
    const int32_t rows = std::min(height, static_cast<int32_t>(to.Height) - at.y);
    // A negative corner drops the whole copy instead of being cut, and so does an empty overlap.
    // This also keeps the casts to size_t below from wrapping.
    if (r.left < 0 || r.top < 0 || at.x < 0 || at.y < 0 || columns <= 0 || rows <= 0)
        return;
    D3DLOCKED_RECT in, out;
    if (!source->LockRect(&in, nullptr, 0))
        xInternal::ReportFailed(kFrameFailed, "CopyRects", D3DERR_INVALIDCALL);
    if (!destination->LockRect(&out, nullptr, 0)) {
        // The source is already locked here and must be released before the failure is reported.
        source->UnlockRect();
        xInternal::ReportFailed(kFrameFailed, "CopyRects", D3DERR_INVALIDCALL);
    }
    // Both surfaces are locked whole, so the corner is reached by hand: rows by the pitch, which
    // may exceed the width in bytes, and columns by each format's own texel size.
    const auto* s = static_cast<const uint8_t*>(in.pBits) + size_t(r.top) * size_t(in.Pitch) +
                    size_t(r.left) * xPlatform::TexelBytes(from.Format);
    auto* d = static_cast<uint8_t*>(out.pBits) + size_t(at.y) * size_t(out.Pitch) +
              size_t(at.x) * xPlatform::TexelBytes(to.Format);
    xPlatform::ConvertTexels(from.Format, s, in.Pitch, to.Format, d, out.Pitch, uint32_t(columns), uint32_t(rows));
    destination->UnlockRect();
    source->UnlockRect();
}

}  // namespace xRender
