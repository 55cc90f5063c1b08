// A video buffer's draw into the current target and its present on the
// module's own device.
#include "platform/render_device.h"
#include "qx_theora/av/av_video_buffer.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_video_quad.h"

namespace av {

namespace {

// Linear filtering smooths a scaled picture, and clamping keeps it from blending in texels from
// the opposite edge of the texture.
void stageStates(IDirect3DDevice9& device, uint32_t stage)
{
    device.SetSamplerState(stage, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    device.SetSamplerState(stage, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    device.SetSamplerState(stage, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    device.SetSamplerState(stage, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
}

// The size of the target drawn into (the back buffer's when none is set).
void targetSize(IDirect3DDevice9& device, uint32_t* width, uint32_t* height)
{
    IDirect3DSurface9* target = nullptr;
    *width = *height = 0;
    // GetRenderTarget hands out a reference, so the surface is released once its size is read. On
    // failure both sizes stay 0, which makes draw() return before it divides by them.
    if (device.GetRenderTarget(0, &target) != D3D_OK || target == nullptr)
        return;
    D3DSURFACE_DESC desc;
    target->GetDesc(&desc);
    target->Release();
    *width = desc.Width;
    *height = desc.Height;
}

} // namespace

void VideoBufferDevice::draw(int32_t x, int32_t y, int32_t width, int32_t height)
{
    IDirect3DDevice9* device = _manager.device();
    if (device == nullptr || !ready())
        return;
    uint32_t targetWidth = 0, targetHeight = 0;
    targetSize(*device, &targetWidth, &targetHeight);
    if (targetWidth == 0 || targetHeight == 0)
        return;
    const internal::Rect rect =
        internal::drawRect(x, y, width, height, _frameWidth, _frameHeight, targetWidth, targetHeight);
    internal::QuadVertex corners[4];
    // The picture may fill only part of its texture, so the coordinates stop where it ends: a 320
    // wide frame in a 512 wide texture gives maxU = 0.625.
    internal::makeQuad(rect, float(_frameWidth) / float(_textureWidth), float(_frameHeight) / float(_textureHeight),
                       corners);

    device->SetTexture(0, _y);
    device->SetTexture(1, _uv);
    stageStates(*device, 0);
    stageStates(*device, 1);
    if (_tableSet) {
        device->SetTexture(2, _table);
        stageStates(*device, 2);
    }
    // The quad replaces what the target holds, whatever its depth, and writes no depth itself.
    // These states stay set after the draw.
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, 0);
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_ALWAYS);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    // The corners are in pixels: the quad's shader scales them to the target.
    const float scale[4] = {2.0f / float(targetWidth), 2.0f / float(targetHeight), 0, 0};
    // For a 640 wide target the factor is 2 / 640 = 0.003125, so 640 pixels span the 2 units of
    // clip space.
    device->SetVertexShaderConstantF(0, scale, 1);
    device->SetVertexShader(_manager.vertexShader());
    device->SetPixelShader(_manager.pixelShader(_tableSet));
    device->SetFVF(internal::quadVertexFormat);
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, corners, sizeof(internal::QuadVertex));
    if (_tableSet)
        device->SetTexture(2, nullptr);
}

void VideoBufferDevice::present(int32_t x, int32_t y, int32_t width, int32_t height)
{
    IDirect3DDevice9* device = _manager.device();
    if (device == nullptr)
        return;
    // A host's device is not reset here, since that is the host's to do. The module's own is
    // brought back first, and nothing is shown if that fails.
    if (!_manager.hostDevice() && !_manager.restoreOwnDevice())
        return;
    // Opaque black fills the bars a fitted picture leaves, and is all that is shown when draw()
    // returns early.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    device->BeginScene();
    draw(x, y, width, height);
    device->EndScene();
    device->Present();
}

} // namespace av
