#pragma once
// The render device: every part of the engine sets device state, makes
// device resources and draws through it, never through the raw device.
// States, textures, shaders, the vertex layout, buffers and shader
// constants wait in a cache and reach the device at the next draw
// (ApplyChanges), and only where they differ from what the device holds
// ("r_stateOptimize"; off, every call goes straight through).
//
//     xRender::eHeadlessDevice headless;
//     xRender::dev->SetSamplerState(0, D3DSAMP_MINFILTER, 2);
//     xRender::dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, 0, 1);   // the state goes with the draw
//
// A caller that changed the raw device's state calls Clear and then
// ApplyChanges, so that the cache knows nothing stale.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/render_device.h"
#include "platform/render_recorder.h"
#include "render/render_api.h"

struct Matrix34;
struct Matrix44;

namespace xRender {

class eSurface;
namespace xInternal {
class eBoundRun;
struct eDeviceCache;
struct ePrimitiveBlock;
struct eStateTape;
}

// What an indexed draw binds: the vertex layout, the shader pair, the
// index buffer with the vertex its indices count from, and stream 0.
struct eDrawBindings {
    const IDirect3DVertexDeclaration9* declaration = nullptr;
    uintptr_t vertexShader = 0;
    uintptr_t pixelShader = 0;
    const IDirect3DIndexBuffer9* indices = nullptr;
    int32_t baseVertex = 0;
    const IDirect3DVertexBuffer9* vertices = nullptr;
    uint32_t stride = 0;
};

// One draw of a run of bound draws: its placement, the vertex its indices
// count from and its range. Without initialisers, so that a caller's
// array of them costs nothing before it is filled.
struct eBoundDraw {
    const Matrix34* world;
    int32_t baseVertex;
    D3DPRIMITIVETYPE type;
    uint32_t minIndex;
    uint32_t vertexCount;
    uint32_t startIndex;
    uint32_t primitiveCount;
};

class RENDER_API eRenderDevice {
public:
    // Wraps the device, which must outlive this object, clears the cache
    // and probes the render-target memory (AllocatableMemory).
    explicit eRenderDevice(IDirect3DDevice9* device);
    ~eRenderDevice();
    eRenderDevice(const eRenderDevice&) = delete;
    eRenderDevice& operator=(const eRenderDevice&) = delete;

    // A caller of the raw device goes past the cache: a tape being
    // recorded cannot stand for what it does.
    IDirect3DDevice9* Device() const
    {
        Untaped();
        return device_;
    }
    // The wrappers of the back buffer and the depth surface, between Init
    // and Done.
    eSurface* BackBuffer() const { return backBuffer_; }
    eSurface* DepthBuffer() const { return depthBuffer_; }
    // Bytes of render-target memory found at construction, a multiple of
    // 4 MiB.
    uint32_t AllocatableMemory() const { return allocatableMemory_; }

    // Clears the cache, wraps the back buffer and the depth surface and
    // turns the fixed pipeline's stage 0 and lighting off.
    void Init();
    // Drops both wrappers.
    void Done();

    // Cached states.
    void SetRenderState(D3DRENDERSTATETYPE state, uint32_t value);
    void SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE type, uint32_t value);
    // Null unbinds the stage.
    void SetTexture(uint32_t stage, const IDirect3DTexture9* texture);
    // Shaders by the handle their creator made; 0 for none.
    void SetVertexShader(uintptr_t shader);
    void SetPixelShader(uintptr_t shader);
    void SetVertexDeclaration(const IDirect3DVertexDeclaration9* declaration);
    // The declaration of a vertex format code (render/vertex_declaration.h).
    void SetVertexFormat(uint32_t format);
    // The index buffer and the vertex the indices count from.
    void SetIndices(const IDirect3DIndexBuffer9* buffer, int32_t baseVertex);
    void SetBaseVertexIndex(int32_t base)
    {
        Untaped();
        baseVertex_ = base;
    }
    // Vertices at offset 0 with the stride; stream 0, or any other number
    // for stream 1. Null unbinds.
    void SetVertices(const IDirect3DVertexBuffer9* buffer, uint32_t stride, int stream = 0);
    // What a primitive leaves after its draw, in one call: as
    // SetPixelShader(0), SetVertexShader(0), SetVertices(null, 0),
    // SetIndices(null, 0) and SetVertexFormat(0) in that order.
    void ResetBindings();
    // count registers of four floats from data, from the start register;
    // vertex c0..c255, pixel c0..c31.
    void SetVertexShaderConstant(uint32_t startRegister, const void* data, uint32_t count);
    void SetPixelShaderConstant(uint32_t startRegister, const void* data, uint32_t count);
    // A material's per-primitive state (device/internal/primitive_block.h),
    // as its own setters would send it; a part equal to the last block's,
    // and written by nobody else since, is not set again.
    void SetPrimitiveBlock(const xInternal::ePrimitiveBlock& block);
    // The same from its parts where they lie, with no block made of them.
    void SetPrimitiveBlock(const void* owner, const Matrix44& uv, const Matrix34& world,
                           const IDirect3DTexture9* texture, const float* luminosity);
    // The last block again with another placement, as SetPrimitiveBlock
    // would send it, when that block came from the owner and every part
    // of it is still in force; false, and nothing set, otherwise.
    bool SetPrimitivePlacement(const void* owner, const Matrix34& world);

    // Straight to the device.
    // With "r_useDepthBias" on: the depth bias of a level, (2 - level) x
    // "r_scaleBias" / 65535.
    void SetDepthBias(int level);
    // Also makes the next draw send shaders and layout again.
    void SetSoftwareVertexProcessing(bool software);
    // Target 0 only when colour is not null; the depth surface always.
    void SetRenderTarget(IDirect3DSurface9* color, IDirect3DSurface9* depth);
    void SetViewport(const D3DVIEWPORT9* viewport)
    {
        Untaped();
        device_->SetViewport(viewport);
    }
    void SetScissorRect(const RECT* rect)
    {
        Untaped();
        device_->SetScissorRect(rect);
    }

    // Sends what changed since the last draw. Draws call it; so does a
    // caller that draws with the raw device.
    void ApplyChanges();
    // The cache back to a known state: no shaders or layout, constants
    // zero and uploaded in full, every state unknown.
    void Clear();

    // Whether states wait in the cache ("r_stateOptimize").
    bool StateCached() const { return Caching(); }
    // The shaders the next draw binds.
    uintptr_t PendingVertexShader() const;
    uintptr_t PendingPixelShader() const;
    // Counts the calls that may change a state, a texture or a shader
    // constant (the primitive block's and the bindings' setters and the
    // draws aside), so that a caller that stands for the calls of a draw
    // it made before can tell that nobody changed what they left.
    uint32_t StateWrites() const { return stateWrites_; }

    // While a tape is given, the cached setters' calls (states, sampler
    // states, textures, shader constants, shaders) are written on it as
    // well, and any other call of the device spoils it; null stops.
    void Record(xInternal::eStateTape* tape);
    // Goes on writing on a tape stopped before, as its second stretch:
    // the calls made between the two are not on it.
    void RecordMore(xInternal::eStateTape* tape);
    // How a tape's render and sampler states are played: into the cache,
    // or straight, for a caller whose next device call is a draw that
    // sends what waits.
    enum class eTapeStates : uint8_t { kCached, kStraight };
    // What the calls of the tape's first stretch (all of a tape of one)
    // would leave, set in the cache: the tables' pending values in their
    // order of first changes, the constants set in turn, the shaders, the
    // parts of the primitive block they overwrite and the count of state
    // calls; the render and sampler states of both stretches. Straight,
    // where nothing waits in the render and sampler state tables, those
    // go to the device now, each that differs from what it holds, in the
    // order the draw's apply would send them, and nothing is left waiting
    // in those tables. False, and nothing set, while the cache is off or
    // the tape is spoiled.
    bool Play(const xInternal::eStateTape& tape, eTapeStates states = eTapeStates::kCached);
    // Of a tape whose textures, constants and shaders the cache holds as
    // the tape would leave them: its render and sampler states of the bits
    // set in `picks` (bit k: the k-th laid out, the others known to hold
    // the tape's values already) straight to the device as Play sends
    // them, and the count of state calls moved on by the tape's. False,
    // and nothing set, where a straight Play would not send them so: the
    // cache off, the tape spoiled, a render or sampler state waiting.
    bool PlayStates(const xInternal::eStateTape& tape, uint32_t picks);
    // The textures and constants of the tape's second stretch, after a
    // Play of it and the calls between. Where its sets last set no
    // register and none changed since, they are not looked at again: the
    // tape keeps that.
    void PlayRest(xInternal::eStateTape& tape);

    // Draws, each after ApplyChanges.
    void DrawIndexedPrimitive(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount, uint32_t startIndex,
                              uint32_t primitiveCount);
    void DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount);
    void DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* data, uint32_t stride);
    // One indexed draw with its bindings, then the bindings reset: as
    // SetVertexDeclaration, SetVertexShader, SetPixelShader, SetIndices,
    // SetVertices (stream 0), DrawIndexedPrimitive and ResetBindings.
    void DrawBound(const eDrawBindings& bindings, D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount,
                   uint32_t startIndex, uint32_t primitiveCount);
    // A run of bound draws of one owner's block and the same bindings but
    // for the base vertex: for each draw in order, as
    // SetPrimitivePlacement(owner, world) then DrawBound with its base
    // vertex and range. Only where SetPrimitivePlacement would take the
    // first placement; false, and nothing set or drawn, otherwise.
    bool DrawBoundRun(const void* owner, const eDrawBindings& bindings, const eBoundDraw* draws, size_t count);

    // Frame and target operations; a failure is reported.
    // A scene begun reads the device's pixel shader version once for what
    // is drawn in it; ended, the version is asked of the device again.
    void BeginScene();
    void EndScene();
    // While a scene is open, the pixel shader version (major x 10 + minor)
    // read when it began; -1 otherwise.
    int SceneShaderVersion() const { return sceneShaderVersion_; }
    void Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR color, float z, uint32_t stencil);
    void StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* destination,
                     const RECT* destinationRect, D3DTEXTUREFILTERTYPE filter);
    // A lost device is not reported.
    void GetRenderTargetData(IDirect3DSurface9* target, IDirect3DSurface9* destination);
    // The first rectangle of the source onto the destination at the point
    // (the count is not used).
    void CopyRects(IDirect3DSurface9* source, const RECT* rects, uint32_t count, IDirect3DSurface9* destination,
                   const POINT* point);

    // Resources with one reference for the caller; a failure is reported.
    // Textures are clamped to the device's largest size; one allowed to
    // fail answers false instead of reporting.
    bool CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                       D3DPOOL pool, IDirect3DTexture9** texture, bool mayFail);
    // A cube of six edge x edge faces, or a volume of depth slices, each a
    // chain of levels, with one reference for the caller; false (not
    // reported) when the device refuses it.
    bool CreateCubeTexture(uint32_t edge, uint32_t levels, D3DFORMAT format, D3DPOOL pool,
                           IDirect3DTexture9** texture);
    bool CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels, D3DFORMAT format,
                             D3DPOOL pool, IDirect3DTexture9** texture);
    // The format code is not passed on.
    void CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                            IDirect3DVertexBuffer9** buffer);
    void CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                           IDirect3DIndexBuffer9** buffer);
    void CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                   D3DMULTISAMPLE_TYPE multiSample, IDirect3DSurface9** surface);
    void CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multiSample,
                            bool lockable, IDirect3DSurface9** surface);
    // An offscreen plain surface in system memory.
    void CreateImageSurface(uint32_t width, uint32_t height, D3DFORMAT format, IDirect3DSurface9** surface);
    void CreateVertexShader(const char* source, IDirect3DVertexShader9** shader);
    void CreatePixelShader(const char* source, IDirect3DPixelShader9** shader);
    void CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements, IDirect3DVertexDeclaration9** declaration);
    uint32_t GetAvailableTextureMem() { return device_->GetAvailableTextureMem(); }
    // Evicts the managed resources; the byte count is not used.
    void ResourceManagerDiscardBytes(uint32_t bytes);

    // The engine's own marks, uncached: the targets an entity is painted
    // for and labels.
    void SetPaintTargets(uint32_t targets)
    {
        Untaped();
        device_->SetPaintTargets(targets);
    }
    void DrawText(IDirect3DDevice9::eText text)
    {
        Untaped();
        device_->DrawText(std::move(text));
    }

private:
    // Draws a run's later draws straight into the cache and the device.
    friend class xInternal::eBoundRun;

    bool Caching() const;
    // A call the tape being recorded cannot stand for.
    void Untaped() const
    {
        if (tape_ != nullptr)
            Spoil();
    }
    void Spoil() const;
    // The block's vertex part into the constant cache, kept as the last.
    void SendVertexPart(const Matrix44& uv, const Matrix34& world);
    // Sends the cached buffers of the draws.
    void SendStreams(bool indices);
    void ProbeMemory();

    IDirect3DDevice9* device_;
    eSurface* backBuffer_ = nullptr;
    eSurface* depthBuffer_ = nullptr;
    uint32_t allocatableMemory_ = 0;
    int32_t baseVertex_ = 0;
    int sceneShaderVersion_ = -1;
    uint32_t stateWrites_ = 0;
    std::unique_ptr<xInternal::eDeviceCache> cache_;
    xInternal::eStateTape* tape_ = nullptr;
    uint32_t tapeFrom_ = 0;
};

// The device in force; null while no device exists.
RENDER_API extern eRenderDevice* dev;

// The text of a device result code.
RENDER_API const char* GetErrorDesc(long result);

// A headless device (the recorder) published as dev for this object's
// lifetime; the device in force before comes back afterwards.
class RENDER_API eHeadlessDevice {
public:
    eHeadlessDevice();
    ~eHeadlessDevice();
    eHeadlessDevice(const eHeadlessDevice&) = delete;
    eHeadlessDevice& operator=(const eHeadlessDevice&) = delete;

    // What the engine sent, for tests and headless runs; empty once the
    // wrapper made its start (the constant upload, the memory probe).
    xPlatform::eRecordingDevice& Device() { return device_; }

private:
    xPlatform::eRecordingDevice device_;
    std::unique_ptr<eRenderDevice> wrapper_;
    eRenderDevice* previous_;
};

}  // namespace xRender
