#pragma once
// The render device below the engine: our own version of the graphics
// device and its resources, shaped as the engine uses them. Everything here
// is an interface; two back ends implement it: the recorder
// (platform/render_recorder.h), which keeps resources in memory and records
// every call, and the GL back end, which draws. A factory
// (platform/render_factory.h) lists adapters and modes and makes devices.
//
//     IDirect3DTexture9* texture = nullptr;
//     device->CreateTexture(64, 32, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture);
//     device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
//     device->SetTexture(0, texture);
//     texture->Release();
#include <cstdint>
#include <string>

#include "platform/platform_api.h"
#include "platform/render_result.h"
#include "platform/render_types.h"

// A reference-counted resource: starts with one reference, deleted when
// the last one is released.
class PLATFORM_API IDeviceResource {
public:
    IDeviceResource() = default;
    IDeviceResource(const IDeviceResource&) = delete;
    IDeviceResource& operator=(const IDeviceResource&) = delete;
    // The count after the call.
    uint32_t AddRef();
    uint32_t Release();
    uint32_t References() const { return references_; }
    // Asks for the resource to be made resident; every back end counts the
    // requests.
    void PreLoad()
    {
        ++preloads_;
        MakeResident();
    }
    uint32_t PreLoads() const { return preloads_; }

protected:
    virtual ~IDeviceResource();
    // What a back end that draws does for a preload: nothing here.
    virtual void MakeResident() {}

private:
    uint32_t references_ = 1;
    uint32_t preloads_ = 0;
};

// A two-dimensional block of texels. Each uncompressed format is held at
// its own size: R5G6B5, X1R5G5B5, A1R5G5B5 and A4R4G4B4 two bytes a texel,
// the others four (0xAARRGGBB), rows rounded up to four bytes
// (platform/render_texels.h); block-compressed formats hold their blocks,
// a row of blocks per four rows of pitch.
class PLATFORM_API IDirect3DSurface9 : public IDeviceResource {
public:
    virtual void GetDesc(D3DSURFACE_DESC* desc) const = 0;
    // Locks the whole surface (rect must be null); false when it is locked
    // already. With D3DLOCK_DISCARD the caller writes every texel, so the
    // texels it finds may be anything.
    virtual bool LockRect(D3DLOCKED_RECT* locked, const void* rect, uint32_t flags) = 0;
    // False when it was not locked.
    virtual bool UnlockRect() = 0;
    virtual bool IsLocked() const = 0;
};

// A texture: its levels, each half the size of the one above (at least 1).
class PLATFORM_API IDirect3DTexture9 : public IDeviceResource {
public:
    virtual uint32_t GetLevelCount() const = 0;
    // The level's surface with a reference for the caller; null and false
    // for a level beyond the chain.
    virtual bool GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface) = 0;
    // D3DRTYPE_TEXTURE, D3DRTYPE_CUBETEXTURE or D3DRTYPE_VOLUMETEXTURE.
    virtual D3DRESOURCETYPE GetType() const { return D3DRTYPE_TEXTURE; }
    // The surface of one face (0 to 5: +x, -x, +y, -y, +z, -z) of a cube's
    // level, with a reference for the caller; a plain texture or a volume
    // has face 0 only (its GetSurfaceLevel).
    virtual bool GetCubeMapSurface(uint32_t face, uint32_t level, IDirect3DSurface9** surface)
    {
        if (face == 0)
            return GetSurfaceLevel(level, surface);
        *surface = nullptr;
        return false;
    }
    // The slices of a volume's level (1 for the other kinds). A volume's
    // level surface holds its slices one under the other: width x
    // (height x depth) texels, slice s from row s x height.
    virtual uint32_t GetLevelDepth(uint32_t level) const
    {
        (void)level;
        return 1;
    }
};

// Shaders made from GLSL 330 core text (a shared prelude goes first: the
// register files vc[256] and pc[32], samplers by stage number, the vertex
// epilogue).
class PLATFORM_API IDirect3DVertexShader9 : public IDeviceResource {};
class PLATFORM_API IDirect3DPixelShader9 : public IDeviceResource {};

// A vertex layout: its elements, the end marker not included.
class PLATFORM_API IDirect3DVertexDeclaration9 : public IDeviceResource {
public:
    virtual uint32_t ElementCount() const = 0;
    virtual const D3DVERTEXELEMENT9* Elements() const = 0;
};

// A question put to the device: an event query answers S_OK once the
// commands before its end ran; an occlusion query counts the samples that
// passed between its begin and end (a uint32_t).
class PLATFORM_API IDirect3DQuery9 : public IDeviceResource {
public:
    virtual D3DQUERYTYPE GetType() const = 0;
    // D3DISSUE_BEGIN or D3DISSUE_END.
    virtual D3DRESULT Issue(uint32_t flags) = 0;
    // S_OK with the answer in data (when size allows), S_FALSE while it is
    // not ready, D3DERR_DEVICELOST when the device was lost.
    virtual D3DRESULT GetData(void* data, uint32_t size, uint32_t flags) = 0;
};

class IDirect3DVertexBuffer9;
class IDirect3DIndexBuffer9;

// The device: makes resources and takes states and draws. Setters hold no
// reference to what is bound: the engine keeps its resources alive while
// they are bound.
class PLATFORM_API IDirect3DDevice9 : public IDeviceResource {
public:
    // Life and presentation. D3D_OK while the device can draw; while it is
    // lost D3DERR_DEVICELOST, then D3DERR_DEVICENOTRESET once a Reset can
    // bring it back.
    virtual D3DRESULT TestCooperativeLevel() = 0;
    // Every default-pool resource made by the caller must be gone.
    virtual D3DRESULT Reset(D3DPRESENT_PARAMETERS* parameters) = 0;
    virtual D3DRESULT Present() = 0;
    virtual D3DRESULT BeginScene() = 0;
    virtual D3DRESULT EndScene() = 0;
    virtual uint32_t GetAvailableTextureMem() = 0;
    virtual D3DRESULT EvictManagedResources() = 0;
    virtual D3DRESULT GetDeviceCaps(D3DCAPS9* caps) = 0;

    // Resources with one reference for the caller; D3DERR_INVALIDCALL for a
    // format the device does not know or a side or length of 0,
    // D3DERR_OUTOFVIDEOMEMORY when the memory is used up.
    virtual D3DRESULT CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                    D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture) = 0;
    // A cube of six square faces of edge texels, each face a chain of levels.
    virtual D3DRESULT CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                        IDirect3DTexture9** texture) = 0;
    // A volume of depth slices, each level halving all three sides (at
    // least 1); uncompressed formats only.
    virtual D3DRESULT CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                                          uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                          IDirect3DTexture9** texture) = 0;
    virtual D3DRESULT CreateOffscreenPlainSurface(uint32_t width, uint32_t height, D3DFORMAT format, D3DPOOL pool,
                                                  IDirect3DSurface9** surface) = 0;
    virtual D3DRESULT CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format,
                                         D3DMULTISAMPLE_TYPE multiSample, uint32_t quality, bool lockable,
                                         IDirect3DSurface9** surface) = 0;
    virtual D3DRESULT CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                                D3DMULTISAMPLE_TYPE multiSample, uint32_t quality, bool discard,
                                                IDirect3DSurface9** surface) = 0;
    // Buffers of length bytes (the format code is kept for the record only).
    virtual D3DRESULT CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                                         IDirect3DVertexBuffer9** buffer) = 0;
    // Indices of D3DFMT_INDEX16.
    virtual D3DRESULT CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                        IDirect3DIndexBuffer9** buffer) = 0;
    // GLSL text; D3DERR_INVALIDCALL when it does not compile.
    virtual D3DRESULT CreateVertexShader(const char* source, IDirect3DVertexShader9** shader) = 0;
    virtual D3DRESULT CreatePixelShader(const char* source, IDirect3DPixelShader9** shader) = 0;
    // Elements up to D3DDECL_END.
    virtual D3DRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                              IDirect3DVertexDeclaration9** declaration) = 0;
    virtual D3DRESULT CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** query) = 0;

    // The same creations in the short forms: the resource or null.
    IDirect3DTexture9* CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                     D3DFORMAT format, D3DPOOL pool);
    IDirect3DSurface9* CreateOffscreenPlainSurface(uint32_t width, uint32_t height, D3DFORMAT format, D3DPOOL pool);
    IDirect3DSurface9* CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format);
    IDirect3DSurface9* CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format);
    IDirect3DVertexBuffer9* CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool);
    IDirect3DIndexBuffer9* CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool);

    // States.
    virtual void SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) = 0;
    virtual void SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state, uint32_t value) = 0;
    virtual void SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state, uint32_t value) = 0;
    // Stages 0 to 15; null unbinds.
    virtual void SetTexture(uint32_t stage, const IDirect3DTexture9* texture) = 0;
    // Streams 0 and 1; null unbinds.
    virtual void SetStreamSource(uint32_t stream, const IDirect3DVertexBuffer9* buffer, uint32_t offset,
                                 uint32_t stride) = 0;
    void SetStreamSource(const IDirect3DVertexBuffer9* buffer, uint32_t stride)
    {
        SetStreamSource(0, buffer, 0, stride);
    }
    virtual void SetIndices(const IDirect3DIndexBuffer9* buffer) = 0;
    // The vertex layout of the next draws: a declaration, or the engine's
    // vertex format code (its low 11 bits) in place of one.
    virtual void SetVertexDeclaration(const IDirect3DVertexDeclaration9* declaration) = 0;
    virtual void SetFVF(uint32_t format) = 0;
    void SetVertexFormat(uint32_t format) { SetFVF(format); }
    // Shaders by object, or by the handle an object's address gives; a
    // handle that names no shader of this device draws with none.
    virtual void SetVertexShader(uintptr_t shader) = 0;
    virtual void SetPixelShader(uintptr_t shader) = 0;
    void SetVertexShader(const IDirect3DVertexShader9* shader) { SetVertexShader(reinterpret_cast<uintptr_t>(shader)); }
    void SetPixelShader(const IDirect3DPixelShader9* shader) { SetPixelShader(reinterpret_cast<uintptr_t>(shader)); }
    // count registers of four floats each from data: vertex c0..c255,
    // pixel c0..c31.
    virtual void SetVertexShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count) = 0;
    virtual void SetPixelShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count) = 0;
    virtual void SetSoftwareVertexProcessing(bool software) = 0;
    // A user clip plane (four floats) in clip space.
    virtual void SetClipPlane(uint32_t index, const float* plane) = 0;

    // Targets. Index 0 only; the back buffer and the depth surface are
    // handed out with a reference for the caller.
    virtual D3DRESULT SetRenderTarget(uint32_t index, IDirect3DSurface9* target) = 0;
    virtual D3DRESULT SetDepthStencilSurface(IDirect3DSurface9* depth) = 0;
    virtual D3DRESULT GetRenderTarget(uint32_t index, IDirect3DSurface9** target) = 0;
    virtual D3DRESULT GetBackBuffer(uint32_t swapChain, uint32_t index, IDirect3DSurface9** buffer) = 0;
    virtual D3DRESULT GetDepthStencilSurface(IDirect3DSurface9** depth) = 0;
    virtual void SetViewport(const D3DVIEWPORT9* viewport) = 0;
    virtual void GetViewport(D3DVIEWPORT9* viewport) = 0;
    virtual void SetScissorRect(const RECT* rect) = 0;
    // Clears the rectangles (none: the viewport) of the bound targets; every
    // write mask counts as on while it clears.
    virtual D3DRESULT Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR color, float z,
                            uint32_t stencil) = 0;
    // Copies a rectangle (null: the whole) between targets, scaled.
    virtual D3DRESULT StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* destination,
                                  const RECT* destinationRect, D3DTEXTUREFILTERTYPE filter) = 0;
    // Copies a target into a system-memory surface of its size and format,
    // top row first.
    virtual D3DRESULT GetRenderTargetData(IDirect3DSurface9* target, IDirect3DSurface9* destination) = 0;

    // Draws.
    virtual D3DRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                           uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount) = 0;
    virtual D3DRESULT DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount) = 0;
    virtual D3DRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                                      uint32_t stride) = 0;

    // The engine's own marks: the render targets an entity is painted for
    // (xRender::paintTargets) and labels. A back end that draws only what
    // the engine turns into primitives ignores them.
    struct eText {
        std::string text;
        float position[3];
        int32_t layer;
        uint32_t flags;
    };
    virtual void SetPaintTargets(uint32_t targets) = 0;
    virtual void DrawText(eText text) = 0;
};

// The number of vertices a draw of primitiveCount primitives reads.
PLATFORM_API uint32_t PrimitiveVertexCount(D3DPRIMITIVETYPE type, uint32_t primitiveCount);
