#pragma once
// The render device below the engine: our own version of the graphics
// device and its resources, with just the members the render library uses.
// This device is headless: resources are plain memory and every state set
// and every draw is recorded, so that tests and a run without a display see
// what the engine sent.
//
//     IDirect3DDevice9 device;
//     IDirect3DTexture9* texture = device.CreateTexture(64, 32, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED);
//     device.SetSamplerState(0, D3DSAMP_MAGFILTER, 2);
//     device.Record().samplerStates.back();   // {0, D3DSAMP_MAGFILTER, 2}
//     texture->Release();
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform_api.h"

// Pixel formats by their device numbers.
enum D3DFORMAT : uint32_t {
    D3DFMT_UNKNOWN = 0,
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_R5G6B5 = 23,
    D3DFMT_X1R5G5B5 = 24,
    D3DFMT_A1R5G5B5 = 25,
    D3DFMT_A4R4G4B4 = 26,
    D3DFMT_D15S1 = 73,
    D3DFMT_D24S8 = 75,
    D3DFMT_D24X8 = 77,
    D3DFMT_D16 = 80,
    D3DFMT_R16F = 111,
    D3DFMT_R32F = 114,
    D3DFMT_DXT1 = 0x31545844,  // the four characters "DXT1"
    D3DFMT_DXT2 = 0x32545844,
    D3DFMT_DXT3 = 0x33545844,
    D3DFMT_DXT4 = 0x34545844,
    D3DFMT_DXT5 = 0x35545844,
};

// Where a resource lives.
enum D3DPOOL : uint32_t {
    D3DPOOL_DEFAULT = 0,
    D3DPOOL_MANAGED = 1,
    D3DPOOL_SYSTEMMEM = 2,
    D3DPOOL_SCRATCH = 3,
};

// Usage bits of a resource.
constexpr uint32_t D3DUSAGE_RENDERTARGET = 0x1;
constexpr uint32_t D3DUSAGE_DEPTHSTENCIL = 0x2;
constexpr uint32_t D3DUSAGE_DYNAMIC = 0x200;

// Sampler states by their device numbers.
enum D3DSAMPLERSTATETYPE : uint32_t {
    D3DSAMP_ADDRESSU = 1,
    D3DSAMP_ADDRESSV = 2,
    D3DSAMP_ADDRESSW = 3,
    D3DSAMP_BORDERCOLOR = 4,
    D3DSAMP_MAGFILTER = 5,
    D3DSAMP_MINFILTER = 6,
    D3DSAMP_MIPFILTER = 7,
    D3DSAMP_MIPMAPLODBIAS = 8,
    D3DSAMP_MAXMIPLEVEL = 9,
    D3DSAMP_MAXANISOTROPY = 10,
};

// Render states by their device numbers, and the values the engine gives
// them.
enum D3DRENDERSTATETYPE : uint32_t {
    D3DRS_ALPHATESTENABLE = 15,
    D3DRS_SRCBLEND = 19,
    D3DRS_DESTBLEND = 20,
    D3DRS_CULLMODE = 22,
    D3DRS_ALPHAREF = 24,
    D3DRS_ALPHAFUNC = 25,
    D3DRS_ALPHABLENDENABLE = 27,
    D3DRS_COLORWRITEENABLE = 168,
    D3DRS_BLENDOP = 171,
};

enum D3DBLEND : uint32_t {
    D3DBLEND_ZERO = 1,
    D3DBLEND_ONE = 2,
    D3DBLEND_SRCCOLOR = 3,
    D3DBLEND_INVSRCCOLOR = 4,
    D3DBLEND_SRCALPHA = 5,
    D3DBLEND_INVSRCALPHA = 6,
    D3DBLEND_DESTCOLOR = 9,
};

enum D3DBLENDOP : uint32_t { D3DBLENDOP_ADD = 1, D3DBLENDOP_SUBTRACT = 2, D3DBLENDOP_REVSUBTRACT = 3 };

enum D3DCMPFUNC : uint32_t { D3DCMP_EQUAL = 3, D3DCMP_GREATER = 5, D3DCMP_ALWAYS = 8 };

enum D3DCULL : uint32_t { D3DCULL_NONE = 1, D3DCULL_CW = 2, D3DCULL_CCW = 3 };

enum D3DTEXTUREADDRESS : uint32_t { D3DTADDRESS_WRAP = 1, D3DTADDRESS_CLAMP = 3 };

constexpr uint32_t D3DCOLORWRITEENABLE_ALPHA = 0x8;
constexpr uint32_t D3DCOLORWRITEENABLE_ALL = 0xF;

// The index format of index buffers.
constexpr D3DFORMAT D3DFMT_INDEX16 = static_cast<D3DFORMAT>(101);

// Primitive types of a draw.
enum D3DPRIMITIVETYPE : uint32_t {
    D3DPT_POINTLIST = 1,
    D3DPT_LINELIST = 2,
    D3DPT_LINESTRIP = 3,
    D3DPT_TRIANGLELIST = 4,
    D3DPT_TRIANGLESTRIP = 5,
    D3DPT_TRIANGLEFAN = 6,
};

// A locked surface: the address of texel (0, 0) and the bytes of a row.
struct D3DLOCKED_RECT {
    int32_t Pitch = 0;
    void* pBits = nullptr;
};

// What a surface is: its size and format.
struct D3DSURFACE_DESC {
    D3DFORMAT Format = D3DFMT_UNKNOWN;
    uint32_t Usage = 0;
    D3DPOOL Pool = D3DPOOL_DEFAULT;
    uint32_t Width = 0;
    uint32_t Height = 0;
};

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
    // Asks for the resource to be made resident; the headless device counts
    // the requests.
    void PreLoad() { ++preloads_; }
    uint32_t PreLoads() const { return preloads_; }

protected:
    virtual ~IDeviceResource();

private:
    uint32_t references_ = 1;
    uint32_t preloads_ = 0;
};

// A two-dimensional block of texels in memory. Every format is held with
// four bytes a texel, so that 32-bit access works on any surface.
class PLATFORM_API IDirect3DSurface9 : public IDeviceResource {
public:
    IDirect3DSurface9(uint32_t width, uint32_t height, D3DFORMAT format, uint32_t usage, D3DPOOL pool);
    void GetDesc(D3DSURFACE_DESC* desc) const;
    // Locks the whole surface (rect must be null); false when it is locked
    // already.
    bool LockRect(D3DLOCKED_RECT* locked, const void* rect, uint32_t flags);
    // False when it was not locked.
    bool UnlockRect();
    bool IsLocked() const { return locked_; }

private:
    D3DSURFACE_DESC desc_;
    std::vector<uint32_t> texels_;
    bool locked_ = false;
};

// A texture: its levels, each half the size of the one above (at least 1).
class PLATFORM_API IDirect3DTexture9 : public IDeviceResource {
public:
    // levels 0 makes the full chain down to 1×1.
    IDirect3DTexture9(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                      D3DPOOL pool);
    uint32_t GetLevelCount() const { return static_cast<uint32_t>(levels_.size()); }
    // The level's surface with a reference for the caller; null and false
    // for a level beyond the chain.
    bool GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface);

protected:
    ~IDirect3DTexture9() override;

private:
    std::vector<IDirect3DSurface9*> levels_;
};

class IDirect3DVertexBuffer9;
class IDirect3DIndexBuffer9;

namespace xPlatform {

// What the headless device was told, in the order it was told.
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
    };
    // A line segment: two points of three floats and an ARGB colour.
    struct eLine {
        float from[3];
        float to[3];
        uint32_t color;
        int32_t layer;
    };
    // A text written at a point.
    struct eText {
        std::string text;
        float position[3];
        int32_t layer;
        uint32_t flags;
    };

    std::vector<eSamplerState> samplerStates;
    std::vector<eRenderState> renderStates;
    std::vector<eTextureStage> textures;
    std::vector<eShaderConstants> vertexConstants;
    std::vector<eShaderConstants> pixelConstants;
    std::vector<ePrimitive> primitives;
    std::vector<eLine> lines;
    std::vector<eText> texts;
    // Each change of the render targets a drawing goes to.
    std::vector<uint32_t> paintTargets;
};

}  // namespace xPlatform

// The device: makes resources and takes states and draws.
class PLATFORM_API IDirect3DDevice9 {
public:
    IDirect3DDevice9() = default;
    IDirect3DDevice9(const IDirect3DDevice9&) = delete;
    IDirect3DDevice9& operator=(const IDirect3DDevice9&) = delete;

    // New resources with one reference for the caller; null for a format
    // the device does not know or a side of 0.
    IDirect3DTexture9* CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                     D3DFORMAT format, D3DPOOL pool);
    IDirect3DSurface9* CreateOffscreenPlainSurface(uint32_t width, uint32_t height, D3DFORMAT format, D3DPOOL pool);
    IDirect3DSurface9* CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format);
    IDirect3DSurface9* CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format);

    // Buffers of length bytes; null for a length of 0.
    IDirect3DVertexBuffer9* CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool);
    IDirect3DIndexBuffer9* CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool);

    void SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state, uint32_t value);
    void SetRenderState(D3DRENDERSTATETYPE state, uint32_t value);
    // The last value set, 0 when never set.
    uint32_t GetRenderState(D3DRENDERSTATETYPE state) const;
    // The device holds no reference to what is bound: the engine keeps its
    // resources alive while they are bound.
    void SetTexture(uint32_t stage, const IDirect3DTexture9* texture);
    const IDirect3DTexture9* GetTexture(uint32_t stage) const;
    void SetStreamSource(const IDirect3DVertexBuffer9* buffer, uint32_t stride);
    void SetIndices(const IDirect3DIndexBuffer9* buffer) { indices_ = buffer; }
    // The vertex format the next draws read their vertices in.
    void SetVertexFormat(uint32_t format) { vertexFormat_ = format; }
    const IDirect3DVertexBuffer9* StreamSource() const { return vertices_; }
    const IDirect3DIndexBuffer9* Indices() const { return indices_; }
    uint32_t VertexFormat() const { return vertexFormat_; }
    // The last value set for the stage and state, 0 when never set.
    uint32_t GetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state) const;
    // Shaders are named by the handle their creator gave them.
    void SetVertexShader(uintptr_t shader) { vertexShader_ = shader; }
    void SetPixelShader(uintptr_t shader) { pixelShader_ = shader; }
    uintptr_t VertexShader() const { return vertexShader_; }
    uintptr_t PixelShader() const { return pixelShader_; }
    // count registers of four floats each from data.
    void SetVertexShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count);
    void SetPixelShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count);
    void SetPaintTargets(uint32_t targets);
    void DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex, uint32_t vertexCount,
                              uint32_t startIndex, uint32_t primitiveCount);
    void DrawLine(const xPlatform::eDeviceRecord::eLine& line) { record_.lines.push_back(line); }
    void DrawText(xPlatform::eDeviceRecord::eText text) { record_.texts.push_back(std::move(text)); }

    const xPlatform::eDeviceRecord& Record() const { return record_; }
    // Forgets what was recorded; the state in force stays.
    void ClearRecord() { record_ = xPlatform::eDeviceRecord(); }

private:
    xPlatform::eDeviceRecord record_;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> samplerStates_;
    std::map<uint32_t, uint32_t> renderStates_;
    std::map<uint32_t, const IDirect3DTexture9*> textures_;
    const IDirect3DVertexBuffer9* vertices_ = nullptr;
    const IDirect3DIndexBuffer9* indices_ = nullptr;
    uint32_t stride_ = 0;
    uint32_t vertexFormat_ = 0;
    uintptr_t vertexShader_ = 0;
    uintptr_t pixelShader_ = 0;
    uint32_t paintTargets_ = 0;
};
