#pragma once
// The render device: every part of the engine sets device state, makes
// device resources and draws through it, never through the raw device.
// The engine runs on the headless device of the platform layer until a
// screen makes a real one; eHeadlessDevice publishes one for its lifetime.
//
//     xRender::eHeadlessDevice headless;
//     xRender::dev->SetSamplerState(0, D3DSAMP_MINFILTER, 2);
//     headless.Device().Record().samplerStates.size();   // 1
#include <cstdint>
#include <utility>

#include "platform/render_device.h"
#include "platform/render_recorder.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eRenderDevice {
public:
    // Wraps the device, which must outlive this object.
    explicit eRenderDevice(IDirect3DDevice9* device) : device_(device) {}
    eRenderDevice(const eRenderDevice&) = delete;
    eRenderDevice& operator=(const eRenderDevice&) = delete;

    IDirect3DDevice9* Device() const { return device_; }

    void SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE type, uint32_t value);
    void SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) { device_->SetRenderState(state, value); }
    // Null unbinds the stage.
    void SetTexture(uint32_t stage, const IDirect3DTexture9* texture) { device_->SetTexture(stage, texture); }
    // Vertices at offset 0 with the stride; null unbinds.
    void SetStreamSource(const IDirect3DVertexBuffer9* buffer, uint32_t stride)
    {
        device_->SetStreamSource(buffer, stride);
    }
    // The index buffer and the vertex the indices count from.
    void SetIndices(const IDirect3DIndexBuffer9* buffer, int32_t baseVertex)
    {
        device_->SetIndices(buffer);
        baseVertex_ = baseVertex;
    }
    // The vertex format code of the next draws; 0 for none.
    void SetVertexFormat(uint32_t format) { device_->SetVertexFormat(format); }
    // Shaders are named by the handle their creator made.
    void SetVertexShader(uintptr_t shader);
    void SetPixelShader(uintptr_t shader);
    // count registers of four floats from data, from the start register.
    void SetVertexShaderConstant(uint32_t startRegister, const void* data, uint32_t count);
    void SetPixelShaderConstant(uint32_t startRegister, const void* data, uint32_t count);
    // The render targets the next drawing goes to (xRender::paintTargets).
    void SetPaintTargets(uint32_t targets);
    void DrawIndexedPrimitive(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount, uint32_t startIndex,
                              uint32_t primitiveCount);
    void SetBaseVertexIndex(int32_t base) { baseVertex_ = base; }
    // A line segment and a text label as they reach the screen.
    void DrawLine(const xPlatform::eDeviceRecord::eLine& line) { device_->DrawLine(line); }
    void DrawText(xPlatform::eDeviceRecord::eText text) { device_->DrawText(std::move(text)); }

    // Resources with one reference for the caller. A failure is reported,
    // except for a texture allowed to fail, which answers false.
    bool CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                       D3DPOOL pool, IDirect3DTexture9** texture, bool mayFail);
    // Buffers of length bytes; null when the device cannot make one.
    IDirect3DVertexBuffer9* CreateVertexBuffer(uint32_t length, uint32_t usage, D3DPOOL pool)
    {
        return device_->CreateVertexBuffer(length, usage, 0, pool);
    }
    IDirect3DIndexBuffer9* CreateIndexBuffer(uint32_t length, uint32_t usage, D3DPOOL pool)
    {
        return device_->CreateIndexBuffer(length, usage, D3DFMT_INDEX16, pool);
    }
    IDirect3DSurface9* CreateImageSurface(uint32_t width, uint32_t height, D3DFORMAT format);
    IDirect3DSurface9* CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format);
    IDirect3DSurface9* CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format);

private:
    IDirect3DDevice9* device_;
    int32_t baseVertex_ = 0;
};

// The device in force; null while no device exists.
RENDER_API extern eRenderDevice* dev;

// A headless device published as dev for this object's lifetime; the
// device in force before comes back afterwards.
class RENDER_API eHeadlessDevice {
public:
    eHeadlessDevice();
    ~eHeadlessDevice();
    eHeadlessDevice(const eHeadlessDevice&) = delete;
    eHeadlessDevice& operator=(const eHeadlessDevice&) = delete;

    // What the engine sent, for tests and headless runs.
    xPlatform::eRecordingDevice& Device() { return device_; }

private:
    xPlatform::eRecordingDevice device_;
    eRenderDevice wrapper_;
    eRenderDevice* previous_;
};

}  // namespace xRender
