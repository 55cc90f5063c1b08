#pragma once
// A device between the render library and a real device: every call goes
// on to the real one, and while it records, the calls that draw a frame
// (states, bindings, constants, targets, clears, draws, the scene's begin
// and end, the present) are kept with their arguments in a list that can be
// sent again to the real device alone. Resources are kept by handle: the
// list holds a reference on each one it names, so that a resource let go
// after the frame still lives for a replay. What a call writes into a
// resource outside the device (a buffer's lock) is not part of the list:
// a replay draws with what the buffers hold then.
//
//     xBench::AddTeeBackEnd();                 // "tee": GL with a tee over its devices
//     ...                                      // the screen made on "v_device" "tee"
//     auto* tee = dynamic_cast<xBench::eDeviceTee*>(xRender::screen.D3D());
//     tee->Record(true);
//     ...                                      // a frame
//     tee->Record(false);
//     tee->Calls().Replay(tee->Inner());       // the same calls on GL alone
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render_buffer.h"
#include "platform/render_device.h"

namespace xBench {

// The recorded calls, replayable on any device.
class eDeviceCalls {
public:
    eDeviceCalls() = default;
    ~eDeviceCalls();
    eDeviceCalls(const eDeviceCalls&) = delete;
    eDeviceCalls& operator=(const eDeviceCalls&) = delete;

    enum class eOp : uint8_t {
        renderState,
        samplerState,
        stageState,
        texture,
        stream,
        indices,
        declaration,
        vertexFormat,
        vertexShader,
        pixelShader,
        vertexConstants,
        pixelConstants,
        softwareVertexProcessing,
        clipPlane,
        renderTarget,
        depthSurface,
        viewport,
        scissor,
        clear,
        stretchRect,
        drawIndexed,
        draw,
        drawUser,
        beginScene,
        endScene,
        present,
        paintTargets,
    };
    // One call: its numbers, the resource or handle it names, and where its
    // bytes lie in the list's byte store.
    struct eCall {
        eOp op;
        uint32_t a = 0, b = 0, c = 0, d = 0, e = 0;
        uintptr_t handle = 0;
        uintptr_t second = 0;
        uint32_t at = 0, size = 0;
    };

    // Sends every call to the device, in order.
    void Replay(IDirect3DDevice9& device) const;
    // Forgets the calls and lets the resources go; the storage stays for
    // the next recording.
    void Clear();

    size_t Count() const { return calls_.size(); }
    // The draws among them.
    size_t Draws() const;

    // Recording.
    void Add(const eCall& call) { calls_.push_back(call); }
    // Keeps bytes; where they begin in the store.
    uint32_t Keep(const void* bytes, size_t size);
    // Holds a reference on the resource (null: none) until Clear.
    void Hold(const IDeviceResource* resource);

private:
    const void* Bytes(uint32_t at) const { return bytes_.data() + at; }

    std::vector<eCall> calls_;
    std::vector<uint8_t> bytes_;
    std::vector<IDeviceResource*> held_;
};

class eDeviceTee : public IDirect3DDevice9 {
public:
    // Takes a reference on the inner device.
    explicit eDeviceTee(IDirect3DDevice9* inner);

    IDirect3DDevice9& Inner() const { return *inner_; }
    // Starts (clearing what was recorded) or stops the recording.
    void Record(bool on);
    bool Recording() const { return recording_; }
    const eDeviceCalls& Calls() const { return calls_; }
    // The resources made through the tee while it recorded.
    uint32_t MadeWhileRecording() const { return made_; }

    using IDirect3DDevice9::CreateDepthStencilSurface;
    using IDirect3DDevice9::CreateIndexBuffer;
    using IDirect3DDevice9::CreateOffscreenPlainSurface;
    using IDirect3DDevice9::CreateRenderTarget;
    using IDirect3DDevice9::CreateTexture;
    using IDirect3DDevice9::CreateVertexBuffer;
    using IDirect3DDevice9::SetPixelShader;
    using IDirect3DDevice9::SetStreamSource;
    using IDirect3DDevice9::SetVertexShader;

    D3DRESULT TestCooperativeLevel() override { return inner_->TestCooperativeLevel(); }
    D3DRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override { return inner_->Reset(parameters); }
    D3DRESULT Present() override;
    D3DRESULT BeginScene() override;
    D3DRESULT EndScene() override;
    uint32_t GetAvailableTextureMem() override { return inner_->GetAvailableTextureMem(); }
    D3DRESULT EvictManagedResources() override { return inner_->EvictManagedResources(); }
    D3DRESULT GetDeviceCaps(D3DCAPS9* caps) override { return inner_->GetDeviceCaps(caps); }

    D3DRESULT CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                            D3DPOOL pool, IDirect3DTexture9** texture) override;
    D3DRESULT CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                IDirect3DTexture9** texture) override;
    D3DRESULT CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels, uint32_t usage,
                                  D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture) override;
    D3DRESULT CreateOffscreenPlainSurface(uint32_t width, uint32_t height, D3DFORMAT format, D3DPOOL pool,
                                          IDirect3DSurface9** surface) override;
    D3DRESULT CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multiSample,
                                 uint32_t quality, bool lockable, IDirect3DSurface9** surface) override;
    D3DRESULT CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                        D3DMULTISAMPLE_TYPE multiSample, uint32_t quality, bool discard,
                                        IDirect3DSurface9** surface) override;
    D3DRESULT CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                                 IDirect3DVertexBuffer9** buffer) override;
    D3DRESULT CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                IDirect3DIndexBuffer9** buffer) override;
    D3DRESULT CreateVertexShader(const char* source, IDirect3DVertexShader9** shader) override;
    D3DRESULT CreatePixelShader(const char* source, IDirect3DPixelShader9** shader) override;
    D3DRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                      IDirect3DVertexDeclaration9** declaration) override;
    D3DRESULT CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** query) override;

    void SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) override;
    void SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state, uint32_t value) override;
    void SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state, uint32_t value) override;
    void SetTexture(uint32_t stage, const IDirect3DTexture9* texture) override;
    void SetStreamSource(uint32_t stream, const IDirect3DVertexBuffer9* buffer, uint32_t offset,
                         uint32_t stride) override;
    void SetIndices(const IDirect3DIndexBuffer9* buffer) override;
    void SetVertexDeclaration(const IDirect3DVertexDeclaration9* declaration) override;
    void SetFVF(uint32_t format) override;
    void SetVertexShader(uintptr_t shader) override;
    void SetPixelShader(uintptr_t shader) override;
    void SetVertexShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count) override;
    void SetPixelShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count) override;
    void SetSoftwareVertexProcessing(bool software) override;
    void SetClipPlane(uint32_t index, const float* plane) override;

    D3DRESULT SetRenderTarget(uint32_t index, IDirect3DSurface9* target) override;
    D3DRESULT SetDepthStencilSurface(IDirect3DSurface9* depth) override;
    D3DRESULT GetRenderTarget(uint32_t index, IDirect3DSurface9** target) override
    {
        return inner_->GetRenderTarget(index, target);
    }
    D3DRESULT GetBackBuffer(uint32_t swapChain, uint32_t index, IDirect3DSurface9** buffer) override
    {
        return inner_->GetBackBuffer(swapChain, index, buffer);
    }
    D3DRESULT GetDepthStencilSurface(IDirect3DSurface9** depth) override
    {
        return inner_->GetDepthStencilSurface(depth);
    }
    void SetViewport(const D3DVIEWPORT9* viewport) override;
    void GetViewport(D3DVIEWPORT9* viewport) override { inner_->GetViewport(viewport); }
    void SetScissorRect(const RECT* rect) override;
    D3DRESULT Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR color, float z,
                    uint32_t stencil) override;
    D3DRESULT StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* destination,
                          const RECT* destinationRect, D3DTEXTUREFILTERTYPE filter) override;
    D3DRESULT GetRenderTargetData(IDirect3DSurface9* target, IDirect3DSurface9* destination) override
    {
        return inner_->GetRenderTargetData(target, destination);
    }

    D3DRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                   uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount) override;
    D3DRESULT DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount) override;
    D3DRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                              uint32_t stride) override;

    void SetPaintTargets(uint32_t targets) override;
    void DrawText(eText text) override { inner_->DrawText(std::move(text)); }

protected:
    ~eDeviceTee() override;

private:
    using eOp = eDeviceCalls::eOp;
    // Records a call while recording.
    void Note(const eDeviceCalls::eCall& call)
    {
        if (recording_)
            calls_.Add(call);
    }
    // Counts a creation made while recording.
    D3DRESULT Made(D3DRESULT result)
    {
        made_ += recording_ ? 1 : 0;
        return result;
    }

    IDirect3DDevice9* inner_;
    eDeviceCalls calls_;
    bool recording_ = false;
    uint32_t made_ = 0;
};

// Adds the back end "tee" (xPlatform::AddRenderFactory): the GL back end
// with a tee over each device it makes.
void AddTeeBackEnd();

}  // namespace xBench
