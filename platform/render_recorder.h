#pragma once
// The recording back end of the render device: resources are memory,
// every state set and every draw is recorded, and what a real device would
// answer (capabilities, memory, loss, query results, failures) is set by
// the test. Clears and read-backs work on the memory, so that a test of
// targets runs on it as on a device that draws.
//
//     xPlatform::eRecordingDevice device;
//     device.SetAvailableTextureMem(32u << 20);
//     device.SetCooperativeLevel(D3DERR_DEVICELOST);
//     device.SetSamplerState(0, D3DSAMP_MAGFILTER, 2);
//     device.Record().samplerStates.back();   // {0, D3DSAMP_MAGFILTER, 2}
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/record_list.h"
#include "platform/platform_api.h"
#include "platform/render_device.h"
#include "platform/render_factory.h"

namespace xPlatform {

class eMemorySurface;
struct eTextureShape;

// What the recording device was told, in the order it was told.
struct eDeviceRecord {
    struct eSamplerState {
        uint32_t stage;
        D3DSAMPLERSTATETYPE state;
        uint32_t value;
    };
    // One call that set shader constants: the first register and four
    // floats for each register set.
    struct eShaderConstants {
        uint32_t firstRegister;
        std::vector<float> values;
    };
    struct eRenderState {
        D3DRENDERSTATETYPE state;
        uint32_t value;
    };
    struct eStageState {
        uint32_t stage;
        D3DTEXTURESTAGESTATETYPE state;
        uint32_t value;
    };
    // A texture bound to a stage (null: none).
    struct eTextureStage {
        uint32_t stage;
        const IDirect3DTexture9* texture;
    };
    // An indexed draw of the current buffers, with what was bound for it.
    // The buffers are named, never read through: they may be gone by the
    // time a test looks.
    struct ePrimitive {
        D3DPRIMITIVETYPE type;
        int32_t baseVertex;
        uint32_t vertexCount;
        uint32_t startIndex;
        uint32_t primitiveCount;
        uintptr_t vertexShader;
        uintptr_t pixelShader;
        uint32_t paintTargets;
        uint32_t minIndex = 0;
        const IDirect3DVertexBuffer9* vertices = nullptr;
        uint32_t stride = 0;
        const IDirect3DIndexBuffer9* indices = nullptr;
        uint32_t vertexFormat = 0;
        const IDirect3DTexture9* texture0 = nullptr;
        const IDirect3DVertexDeclaration9* declaration = nullptr;
        const IDirect3DVertexBuffer9* vertices1 = nullptr;
        uint32_t stride1 = 0;
    };
    // A draw without indices: from the bound stream (user bytes empty, the
    // buffer named), or from the caller's memory (its bytes kept).
    struct eDraw {
        D3DPRIMITIVETYPE type;
        uint32_t startVertex;
        uint32_t primitiveCount;
        uint32_t stride;
        std::vector<uint8_t> userBytes;
        const IDirect3DVertexBuffer9* vertices = nullptr;
    };
    struct eClear {
        std::vector<D3DRECT> rects;
        uint32_t flags;
        D3DCOLOR color;
        float z;
        uint32_t stencil;
    };
    // A user clip plane set: its index and (a, b, c, d) in clip space.
    struct eClipPlane {
        uint32_t index;
        float plane[4];
    };
    // A texture asked for, of any kind (depth 1 but for a volume).
    struct eTextureMade {
        D3DRESOURCETYPE type;
        uint32_t width, height, depth, levels;
        D3DFORMAT format;
    };
    // A query issued: its type and the issue flags.
    struct eIssue {
        D3DQUERYTYPE type;
        uint32_t flags;
    };
    using eText = IDirect3DDevice9::eText;

    // The lists a frame adds to at every state change and draw grow in
    // blocks: a long recording never copies what it holds.
    xInternal::eRecordList<eSamplerState> samplerStates;
    xInternal::eRecordList<eRenderState> renderStates;
    xInternal::eRecordList<eStageState> stageStates;
    xInternal::eRecordList<eTextureStage> textures;
    xInternal::eRecordList<eShaderConstants> vertexConstants;
    xInternal::eRecordList<eShaderConstants> pixelConstants;
    xInternal::eRecordList<ePrimitive> primitives;
    xInternal::eRecordList<eDraw> draws;
    std::vector<eText> texts;
    // Each change of the render targets a drawing goes to.
    std::vector<uint32_t> paintTargets;
    std::vector<eClear> clears;
    std::vector<D3DVIEWPORT9> viewports;
    std::vector<RECT> scissors;
    // Each render target and depth surface set (null included).
    std::vector<const IDirect3DSurface9*> renderTargets;
    std::vector<const IDirect3DSurface9*> depthSurfaces;
    std::vector<D3DPRESENT_PARAMETERS> resets;
    std::vector<eIssue> issues;
    std::vector<bool> softwareVertexProcessing;
    std::vector<eClipPlane> clipPlanes;
    std::vector<eTextureMade> texturesMade;
    uint32_t scenesBegun = 0;
    uint32_t scenesEnded = 0;
    uint32_t presents = 0;
    uint32_t evictions = 0;
    // Creation calls, the failed ones included.
    uint32_t creations = 0;
};

// Bytes in use by default-pool resources, shared with the resources so
// that each gives its bytes back when it goes.
struct eMemoryUse {
    uint64_t used = 0;
};
class eMemoryShare;

class PLATFORM_API eRecordingDevice : public IDirect3DDevice9 {
public:
    // A device with a back buffer of that size (no depth surface).
    explicit eRecordingDevice(uint32_t width = 640, uint32_t height = 480);
    ~eRecordingDevice() override;

    // What the device answers, as the test sets it. Capabilities by
    // default: textures up to 4096 x 4096, anisotropy 16, 16 stages, one
    // target, vertex and pixel shaders 3.0, hardware vertex processing.
    void SetCaps(const D3DCAPS9& caps) { caps_ = caps; }
    // The available texture memory, and the budget of default-pool
    // textures, targets and depth surfaces (512 MiB by default); creations
    // past it fail with D3DERR_OUTOFVIDEOMEMORY.
    void SetAvailableTextureMem(uint32_t bytes) { memory_ = bytes; }
    uint64_t UsedTextureMem() const { return use_->used; }
    // The answer of TestCooperativeLevel until a Reset succeeds (which
    // makes it D3D_OK); D3D_OK by default.
    void SetCooperativeLevel(D3DRESULT level) { cooperative_ = level; }
    // What Reset returns; D3D_OK by default.
    void SetResetResult(D3DRESULT result) { resetResult_ = result; }
    // The next count creation calls fail with result.
    void FailCreations(uint32_t count, D3DRESULT result = D3DERR_OUTOFVIDEOMEMORY);
    // What a query that was issued answers: the result of GetData (S_OK
    // or S_FALSE) and the samples an occlusion query counted.
    void SetQueryAnswer(D3DRESULT result, uint32_t samples);

    const eDeviceRecord& Record() const { return record_; }
    // Forgets what was recorded; the state in force stays, and so does the
    // records' storage, so that a device recording frame after frame
    // settles without taking memory each time.
    void ClearRecord();

    // The state in force: the last value set, 0 (null) when never set.
    uint32_t GetRenderState(D3DRENDERSTATETYPE state) const;
    uint32_t GetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state) const;
    const IDirect3DTexture9* GetTexture(uint32_t stage) const;
    const IDirect3DVertexBuffer9* StreamSource() const { return streams_[0].buffer; }
    const IDirect3DIndexBuffer9* Indices() const { return indices_; }
    uint32_t VertexFormat() const { return vertexFormat_; }
    const IDirect3DVertexDeclaration9* VertexDeclaration() const { return declaration_; }
    uintptr_t VertexShader() const { return vertexShader_; }
    uintptr_t PixelShader() const { return pixelShader_; }
    // A register's four floats as last set.
    const float* VertexConstant(uint32_t index) const { return vertexConstants_[index % 256]; }
    const float* PixelConstant(uint32_t index) const { return pixelConstants_[index % 32]; }
    // A user clip plane as last set (index below kClipPlanes), zero when
    // never set.
    const float* ClipPlane(uint32_t index) const { return clipPlanes_[index % kClipPlanes]; }
    static constexpr uint32_t kClipPlanes = 6;
    const D3DPRESENT_PARAMETERS& PresentParameters() const { return parameters_; }

    using IDirect3DDevice9::CreateDepthStencilSurface;
    using IDirect3DDevice9::CreateIndexBuffer;
    using IDirect3DDevice9::CreateOffscreenPlainSurface;
    using IDirect3DDevice9::CreateRenderTarget;
    using IDirect3DDevice9::CreateTexture;
    using IDirect3DDevice9::CreateVertexBuffer;
    using IDirect3DDevice9::SetPixelShader;
    using IDirect3DDevice9::SetStreamSource;
    using IDirect3DDevice9::SetVertexShader;

    D3DRESULT TestCooperativeLevel() override { return cooperative_; }
    D3DRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    D3DRESULT Present() override;
    D3DRESULT BeginScene() override;
    D3DRESULT EndScene() override;
    uint32_t GetAvailableTextureMem() override { return memory_; }
    D3DRESULT EvictManagedResources() override;
    D3DRESULT GetDeviceCaps(D3DCAPS9* caps) override;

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
    void SetIndices(const IDirect3DIndexBuffer9* buffer) override { indices_ = buffer; }
    void SetVertexDeclaration(const IDirect3DVertexDeclaration9* declaration) override { declaration_ = declaration; }
    void SetFVF(uint32_t format) override { vertexFormat_ = format; }
    void SetVertexShader(uintptr_t shader) override { vertexShader_ = shader; }
    void SetPixelShader(uintptr_t shader) override { pixelShader_ = shader; }
    void SetVertexShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count) override;
    void SetPixelShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count) override;
    void SetSoftwareVertexProcessing(bool software) override;
    void SetClipPlane(uint32_t index, const float* plane) override;

    D3DRESULT SetRenderTarget(uint32_t index, IDirect3DSurface9* target) override;
    D3DRESULT SetDepthStencilSurface(IDirect3DSurface9* depth) override;
    D3DRESULT GetRenderTarget(uint32_t index, IDirect3DSurface9** target) override;
    D3DRESULT GetBackBuffer(uint32_t swapChain, uint32_t index, IDirect3DSurface9** buffer) override;
    D3DRESULT GetDepthStencilSurface(IDirect3DSurface9** depth) override;
    void SetViewport(const D3DVIEWPORT9* viewport) override;
    void GetViewport(D3DVIEWPORT9* viewport) override { *viewport = viewport_; }
    void SetScissorRect(const RECT* rect) override;
    D3DRESULT Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR color, float z,
                    uint32_t stencil) override;
    D3DRESULT StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* destination,
                          const RECT* destinationRect, D3DTEXTUREFILTERTYPE filter) override;
    D3DRESULT GetRenderTargetData(IDirect3DSurface9* target, IDirect3DSurface9* destination) override;

    D3DRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                   uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount) override;
    D3DRESULT DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount) override;
    D3DRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                              uint32_t stride) override;

    void SetPaintTargets(uint32_t targets) override;
    void DrawText(eText text) override { record_.texts.push_back(std::move(text)); }

private:
    struct eStream {
        const IDirect3DVertexBuffer9* buffer = nullptr;
        uint32_t stride = 0;
    };
    // Counts a creation; false (and the failure in result) while failures
    // are asked for, or when bytes of default-pool memory are not there.
    bool Creatable(D3DPOOL pool, uint64_t bytes, D3DRESULT* result);
    // A texture of any kind, recorded and made through Made.
    D3DRESULT MadeTexture(eTextureShape shape, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                          D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture);
    // A creation: refused when not valid, counted, and made (given the
    // share of memory it holds in the default pool) when Creatable.
    template <class T, class eMake>
    D3DRESULT Made(bool valid, D3DRESULT refusal, D3DPOOL pool, uint64_t bytes, T** made, eMake make);
    void MakeBackBuffer();

    eDeviceRecord record_;
    // The lists of values and bytes of cleared records, kept with their
    // room for the next calls, so that a device recording the same frames
    // over and over stops allocating.
    std::vector<std::vector<float>> spareValues_;
    std::vector<std::vector<uint8_t>> spareBytes_;
    D3DCAPS9 caps_;
    D3DPRESENT_PARAMETERS parameters_;
    std::shared_ptr<eMemoryUse> use_;
    uint32_t memory_ = 512u << 20;
    D3DRESULT cooperative_ = D3D_OK;
    D3DRESULT resetResult_ = D3D_OK;
    uint32_t failures_ = 0;
    D3DRESULT failure_ = D3DERR_OUTOFVIDEOMEMORY;
    std::shared_ptr<std::pair<D3DRESULT, uint32_t>> queryAnswer_;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> samplerStates_;
    std::map<uint32_t, uint32_t> renderStates_;
    std::map<uint32_t, const IDirect3DTexture9*> textures_;
    eStream streams_[2];
    const IDirect3DIndexBuffer9* indices_ = nullptr;
    const IDirect3DVertexDeclaration9* declaration_ = nullptr;
    uint32_t vertexFormat_ = 0;
    uintptr_t vertexShader_ = 0;
    uintptr_t pixelShader_ = 0;
    uint32_t paintTargets_ = 0;
    float vertexConstants_[256][4] = {};
    float clipPlanes_[kClipPlanes][4] = {};
    float pixelConstants_[32][4] = {};
    eMemorySurface* backBuffer_ = nullptr;
    eMemorySurface* autoDepth_ = nullptr;
    IDirect3DSurface9* target_ = nullptr;
    IDirect3DSurface9* depth_ = nullptr;
    D3DVIEWPORT9 viewport_;
};

// The recorder's factory: a machine the test describes. By default one
// adapter "Recording adapter" with a desktop of 1024 x 768 in X8R8G8B8 at
// 60 Hz, the modes 640 x 480 to 1920 x 1080 at 60 Hz in R5G6B5 and
// X8R8G8B8, a HAL device type with the recorder's capabilities, the
// depth formats D24S8, D24X8 and D16, no multisampling.
class PLATFORM_API eRecordingFactory : public IDirect3D9 {
public:
    struct eAdapter {
        D3DADAPTER_IDENTIFIER9 identifier;
        D3DDISPLAYMODE desktop;
        uint32_t displayRefresh = 60;
        std::vector<D3DDISPLAYMODE> modes;
        // The device types there are, with their capabilities.
        std::map<D3DDEVTYPE, D3DCAPS9> devices;
        // Formats a device type can show full screen.
        std::vector<D3DFORMAT> displayFormats;
        std::vector<D3DFORMAT> depthFormats;
        // Multisample types with their quality levels.
        std::map<D3DMULTISAMPLE_TYPE, uint32_t> multiSamples;
    };
    eRecordingFactory();
    ~eRecordingFactory() override;

    std::vector<eAdapter>& Adapters() { return adapters_; }
    // What CreateDevice returns (D3D_OK by default) and the devices made.
    void SetCreateResult(D3DRESULT result) { createResult_ = result; }
    void SetTextureMemory(uint32_t bytes) { memory_ = bytes; }
    struct eCreation {
        uint32_t adapter;
        D3DDEVTYPE type;
        eWindow* window;
        uint32_t behaviourFlags;
        D3DPRESENT_PARAMETERS parameters;
    };
    const std::vector<eCreation>& Creations() const { return creations_; }

    uint32_t GetAdapterCount() override { return static_cast<uint32_t>(adapters_.size()); }
    D3DRESULT GetAdapterIdentifier(uint32_t adapter, uint32_t flags, D3DADAPTER_IDENTIFIER9* identifier) override;
    D3DRESULT GetAdapterDisplayMode(uint32_t adapter, D3DDISPLAYMODE* mode) override;
    uint32_t GetDisplayRefreshRate(uint32_t adapter) override;
    uint32_t GetAdapterModeCount(uint32_t adapter, D3DFORMAT format) override;
    D3DRESULT EnumAdapterModes(uint32_t adapter, D3DFORMAT format, uint32_t index, D3DDISPLAYMODE* mode) override;
    D3DRESULT CheckDeviceType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT displayFormat,
                              D3DFORMAT backBufferFormat, bool windowed) override;
    D3DRESULT GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps) override;
    D3DRESULT CheckDeviceFormat(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, uint32_t usage,
                                D3DRESOURCETYPE resource, D3DFORMAT format) override;
    D3DRESULT CheckDepthStencilMatch(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                     D3DFORMAT targetFormat, D3DFORMAT depthFormat) override;
    D3DRESULT CheckDeviceMultiSampleType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT format, bool windowed,
                                         D3DMULTISAMPLE_TYPE multiSample, uint32_t* levels) override;
    D3DRESULT CreateDevice(uint32_t adapter, D3DDEVTYPE type, eWindow* window, uint32_t behaviourFlags,
                           D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device) override;

private:
    const eAdapter* Find(uint32_t adapter, D3DDEVTYPE type) const;

    std::vector<eAdapter> adapters_;
    std::vector<eCreation> creations_;
    D3DRESULT createResult_ = D3D_OK;
    uint32_t memory_ = 512u << 20;
};

// The capabilities the recorder answers unless a test sets others.
PLATFORM_API D3DCAPS9 RecorderCaps();

// The text a shader of the recorder was made from; empty for any other
// resource.
PLATFORM_API std::string RecordedShaderSource(const IDeviceResource* shader);
// Every mode from 640 x 480 to 1920 x 1080 at 60 Hz in the format: the
// list a factory offers when the display gives none.
PLATFORM_API std::vector<D3DDISPLAYMODE> StandardModes(D3DFORMAT format);

}  // namespace xPlatform
