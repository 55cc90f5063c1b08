#pragma once
// The GL back end's device: the engine's states turned into GL's at each
// draw, only those changed since the draw before. Every target is a
// framebuffer object, the back buffer too (Present copies it into the
// window), drawn top row first: with clip control the origin is the upper
// left and depth runs 0..1; without it the vertex epilogue negates y, maps
// depth and the faces swap. The epilogue also moves the picture by half a
// pixel, so that pixel centres lie where the engine expects them.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render_device.h"
#include "platform/internal/gl_bound.h"
#include "platform/internal/gl_context.h"
#include "platform/internal/gl_program.h"

namespace xPlatform {
class eWindow;
}

namespace xPlatform::xGL {

class eSurface;

class eDevice : public IDirect3DDevice9 {
public:
    // Null with the reason in error when no context can be had.
    static eDevice* Create(eWindow* window, const D3DPRESENT_PARAMETERS& parameters, uint32_t textureMemory,
                           std::string* error);
    ~eDevice() override;

    // A loss a test brings about: TestCooperativeLevel answers level until
    // a Reset (once the level is D3DERR_DEVICENOTRESET) or D3D_OK ends it.
    void ForceCooperativeLevel(D3DRESULT level) { cooperative_ = level; }
    // GL calls made by draws and clears since the device was made.
    uint64_t Calls() const { return calls_; }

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
    D3DRESULT BeginScene() override { return D3D_OK; }
    D3DRESULT EndScene() override { return D3D_OK; }
    uint32_t GetAvailableTextureMem() override { return memory_; }
    D3DRESULT EvictManagedResources() override { return D3D_OK; }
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
    void SetTextureStageState(uint32_t, D3DTEXTURESTAGESTATETYPE, uint32_t) override {}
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
    void SetSoftwareVertexProcessing(bool) override {}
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

    void SetPaintTargets(uint32_t) override {}
    void DrawText(eText) override {}

private:
    struct eStream {
        eBound<IDirect3DVertexBuffer9> buffer;
        uint32_t offset = 0;
        uint32_t stride = 0;
    };

    eDevice(std::shared_ptr<eContext> context, eWindow* window, const D3DPRESENT_PARAMETERS& parameters,
            uint32_t textureMemory);
    void MakeBackBuffer();
    void DefaultStates();
    // Brings GL in line with the states set; false when nothing can draw.
    bool Apply();
    void ApplyTargets();
    void ApplyProgram();
    void ApplyRenderState(uint32_t state);
    void ApplySampler(uint32_t stage, uint32_t state);
    // The attributes of the layout in force, stream 0 read from the given
    // buffer and offset when one is given.
    void ApplyLayout(GLuint userBuffer, uintptr_t userOffset, uint32_t userStride);
    void ApplyCull();
    void SendReserved();
    // The user clip planes into the reserved constants, as enabled.
    void SendClipPlanes();
    // The registers waiting in the dirty range, to their block.
    void SendRegisters(GLuint block, const float* file, int32_t* dirty);
    // Binds the framebuffer there with the surfaces' levels attached.
    void Attach(GLenum target, GLuint framebuffer, eSurface* color, eSurface* depth);

    std::shared_ptr<eContext> context_;
    eWindow* window_;
    D3DPRESENT_PARAMETERS parameters_;
    D3DCAPS9 caps_;
    uint32_t memory_;
    D3DRESULT cooperative_ = D3D_OK;
    uint64_t calls_ = 0;

    eSurface* backBuffer_ = nullptr;
    eSurface* autoDepth_ = nullptr;
    eSurface* target_ = nullptr;
    eSurface* depth_ = nullptr;
    bool targetsDirty_ = true;
    GLuint drawFramebuffer_ = 0;
    GLuint readFramebuffer_ = 0;
    GLuint copyFramebuffer_ = 0;
    GLuint vertexArray_ = 0;
    GLuint blocks_[3] = {};
    GLuint streamBuffer_ = 0;
    uint32_t streamSize_ = 0;
    uint32_t streamOffset_ = 0;
    GLuint samplers_[16] = {};
    GLuint defaultVertex_ = 0;
    GLuint defaultPixel_ = 0;

    uint32_t renderStates_[256] = {};
    std::vector<uint8_t> stateDirty_ = std::vector<uint8_t>(256, 0);
    std::vector<uint16_t> dirtyStates_;
    uint32_t samplerStates_[16][16] = {};
    uint16_t samplerDirty_[16] = {};
    uint32_t samplersDirty_ = 0;
    eBound<IDirect3DTexture9> textures_[16];
    uint32_t texturesDirty_ = 0;

    eStream streams_[2];
    eBound<IDirect3DIndexBuffer9> indices_;
    bool indicesDirty_ = true;
    eBound<IDirect3DVertexDeclaration9> declaration_;
    uint32_t fvf_ = 0;
    std::vector<D3DVERTEXELEMENT9> fvfElements_;
    bool layoutDirty_ = true;
    uint32_t enabledAttributes_ = 0;

    uintptr_t vertexShader_ = 0;
    uintptr_t pixelShader_ = 0;
    bool programDirty_ = true;
    GLuint program_ = 0;
    uint64_t shadersSeen_ = 0;

    float vertexConstants_[256][4] = {};
    int32_t vertexDirty_[2] = {-1, -1};
    float pixelConstants_[32][4] = {};
    int32_t pixelDirty_[2] = {-1, -1};
    eReserved reserved_ = {};
    // The user clip planes as the engine set them.
    float clipPlanes_[kClipPlanes][4] = {};
    bool reservedDirty_ = true;

    D3DVIEWPORT9 viewport_;
    RECT scissor_;
};

// The elements an engine vertex format code lays out (the same order and
// offsets as its declaration).
std::vector<D3DVERTEXELEMENT9> ElementsOfFormat(uint32_t format);

}  // namespace xPlatform::xGL
