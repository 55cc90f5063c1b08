// The GL back end's device.
#include "platform/internal/gl_device.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/debug_output.h"
#include "platform/internal/gl_resources.h"
#include "platform/internal/gl_states.h"
#include "platform/internal/sdl_window.h"

namespace xPlatform::xGL {

namespace {

// Carries out Direct3D 9 style calls on GL 3.3. Render and sampler states, textures, shaders,
// registers and vertex streams are only stored and marked dirty when set; Apply sends what changed
// at the next draw, and the draw calls add the vertex layout and the index buffer. The viewport,
// the scissor rectangle and clears reach GL at once. Code that binds another draw framebuffer has
// to put drawFramebuffer_ back, since ApplyTargets binds it again only after a target has changed.
// Programs are linked when a pair of shaders is first drawn with, and kept in the context's map.
float FloatOf(uint32_t bits) { return std::bit_cast<float>(bits); }

bool IsDepth(D3DFORMAT format) { return FormatOf(format, false).depth; }

void Report(const std::string& text) { DebugOutput(("[GL] " + text + "\n").c_str()); }

}  // namespace

// Turns the format's bits into a list of elements packed one after another in a fixed order, all
// in stream 0. Format 0x35 gives a position at 0, a colour at 12 and three texture coordinate sets
// at 16, 24 and 32, so a vertex of 40 bytes. The list has no end marker: ApplyLayout goes by its
// size.
std::vector<D3DVERTEXELEMENT9> ElementsOfFormat(uint32_t format)
{
    std::vector<D3DVERTEXELEMENT9> elements;
    uint16_t offset = 0;
    // Each element starts where the one before it ended, so the order of the calls below is the
    // layout of the vertex in memory.
    const auto add = [&](uint8_t type, uint8_t usage, uint8_t index, uint16_t bytes) {
        elements.push_back({0, offset, type, D3DDECLMETHOD_DEFAULT, usage, index});
        offset = uint16_t(offset + bytes);
    };
    if ((format & 0x1) != 0)
        add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_POSITION, 0, 12);
    // Two bits hold the number of weights, 0 to 3. Format 0x401 has two: the position at 0, a
    // FLOAT2 of weights at 12 and the four bone index bytes at 20, 24 bytes in all.
    const uint32_t weights = (format >> 9) & 0x3;
    if (weights > 0) {
        add(uint8_t(D3DDECLTYPE_FLOAT1 + weights - 1), D3DDECLUSAGE_BLENDWEIGHT, 0, uint16_t(weights * 4));
        add(D3DDECLTYPE_UBYTE4, D3DDECLUSAGE_BLENDINDICES, 0, 4);
    }
    if ((format & 0x2) != 0)
        add(D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_NORMAL, 0, 12);
    if ((format & 0x4) != 0)
        add(D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 0, 4);
    if ((format & 0x8) != 0)
        add(D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR, 1, 4);
    // The number of sets is a field of four bits, 0 to 15, not a flag for each set.
    for (uint32_t set = 0; set < ((format >> 4) & 0xF); ++set)
        add(D3DDECLTYPE_FLOAT2, D3DDECLUSAGE_TEXCOORD, uint8_t(set), 8);
    if ((format & 0x100) != 0)
        add(D3DDECLTYPE_FLOAT4, D3DDECLUSAGE_TANGENT, 0, 16);
    return elements;
}

// The context comes first, since the constructor already makes GL objects and has no way to report
// failure. Without a context the result is null and error holds the reason from eContext::Create.
eDevice* eDevice::Create(eWindow* window, const D3DPRESENT_PARAMETERS& parameters, uint32_t textureMemory,
                         std::string* error)
{
    auto context = eContext::Create(window != nullptr ? window->Native().window : nullptr,
                                    int(parameters.BackBufferWidth), int(parameters.BackBufferHeight), error);
    if (context == nullptr)
        return nullptr;
    return new eDevice(std::move(context), window, parameters, textureMemory);
}

// Fills in the caps, makes the GL objects that live as long as the device, then the back buffer
// and the default states. The context must be current on entry, as eContext::Create leaves it.
eDevice::eDevice(std::shared_ptr<eContext> context, eWindow* window, const D3DPRESENT_PARAMETERS& parameters,
                 uint32_t textureMemory)
    : context_(std::move(context)), window_(window), parameters_(parameters), memory_(textureMemory)
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    caps_.DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE;
    caps_.TextureFilterCaps = D3DPTFILTERCAPS_MINFLINEAR;
    caps_.MaxTextureWidth = caps_.MaxTextureHeight = uint32_t(size);
    caps_.MaxAnisotropy = uint32_t(context_->MaxAnisotropy());
    caps_.MaxSimultaneousTextures = 16;
    caps_.NumSimultaneousRTs = 1;
    caps_.MaxStreams = 2;
    caps_.VertexShaderVersion = D3DVS_VERSION(3, 0);
    caps_.MaxVertexShaderConst = 256;
    caps_.PixelShaderVersion = D3DPS_VERSION(3, 0);
    // The pixel prelude declares the vertex registers' block too.
    caps_.PixelReadsVertexConstants = 1;
    caps_.MaxUserClipPlanes = kClipPlanes;
    // DefaultStates does not list D3DRS_CLIPPLANEENABLE, so nothing else would fill in the planes
    // at the start. This writes reserved_ only; the first draw sends it.
    SendClipPlanes();

    // With clip control GL takes the upper left corner as its origin and depths from 0 to 1, as
    // Direct3D does. Without it the shaders' epilogue has to make up the difference, see
    // SendReserved.
    if (context_->ClipControl())
        glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
    glGenFramebuffers(1, &drawFramebuffer_);
    glGenFramebuffers(1, &readFramebuffer_);
    glGenFramebuffers(1, &copyFramebuffer_);
    glGenVertexArrays(1, &vertexArray_);
    // A core context draws only with a vertex array bound. This one stays bound for the device's
    // life, so the enabled attributes and the index buffer binding kept in it last from draw to
    // draw.
    glBindVertexArray(vertexArray_);
    glGenBuffers(3, blocks_);
    // In the order of the block numbers: SendRegisters and SendReserved index blocks_ with the
    // same numbers, and each block is bound to the point of its own number.
    const GLsizeiptr sizes[3] = {sizeof(vertexConstants_), sizeof(pixelConstants_), sizeof(eReserved)};
    for (GLuint b = 0; b < 3; ++b) {
        glBindBuffer(GL_UNIFORM_BUFFER, blocks_[b]);
        glBufferData(GL_UNIFORM_BUFFER, sizes[b], nullptr, GL_DYNAMIC_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, b, blocks_[b]);
    }
    glGenBuffers(1, &streamBuffer_);
    // A sampler bound to a unit overrides the parameters of the texture there, so filtering and
    // addressing belong to the stage, as in Direct3D, and not to the texture.
    glGenSamplers(16, samplers_);
    for (GLuint stage = 0; stage < 16; ++stage)
        glBindSampler(stage, samplers_[stage]);
    std::string log;
    // These stand in for a stage with no living shader set; ApplyProgram gives them the handle 0
    // in the key of a program.
    defaultVertex_ = CompileVertex(DefaultVertexSource(), &log);
    defaultPixel_ = CompilePixel(DefaultPixelSource(), &log);
    if (!log.empty())
        Report(log);
    // A vertex without a colour is white.
    glVertexAttrib4f(kColor0, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib4f(kColor1, 1.0f, 1.0f, 1.0f, 1.0f);
    // Rows in client memory start at multiples of four bytes: a row of three texels of two bytes
    // each takes 8 bytes, not 6. Memory that goes to GL or comes from it has to be laid out this
    // way.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    MakeBackBuffer();
    DefaultStates();
}

// Resources may outlive the device and keep the context alive with them, so what the device made
// on the context has to be deleted here one by one.
eDevice::~eDevice()
{
    context_->MakeCurrent();
    // Each member holds a reference of its own. When target_ and backBuffer_ are the same surface
    // it is released twice, once for each.
    for (eSurface* s : {target_, depth_, backBuffer_, autoDepth_})
        if (s != nullptr)
            s->Release();
    glDeleteFramebuffers(1, &drawFramebuffer_);
    glDeleteFramebuffers(1, &readFramebuffer_);
    glDeleteFramebuffers(1, &copyFramebuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(3, blocks_);
    glDeleteBuffers(1, &streamBuffer_);
    glDeleteSamplers(16, samplers_);
    // A 0 in the key means one of this device's default shaders was linked in. Those shaders are
    // deleted below, so their programs go too; programs of two real shaders stay with the context.
    for (auto p = context_->Programs().begin(); p != context_->Programs().end();)
        if (p->first.first == 0 || p->first.second == 0) {
            glDeleteProgram(p->second);
            p = context_->Programs().erase(p);
        } else {
            ++p;
        }
    glDeleteShader(defaultVertex_);
    glDeleteShader(defaultPixel_);
}

// Makes the back buffer, and the depth buffer if one is asked for, from parameters_ and binds them
// as the targets. Reset calls it again, so the device's references to the old surfaces are dropped
// first; a caller that holds one keeps it whole.
void eDevice::MakeBackBuffer()
{
    for (eSurface** s : {&target_, &depth_, &backBuffer_, &autoDepth_})
        if (*s != nullptr) {
            (*s)->Release();
            *s = nullptr;
        }
    // A size of 0 still gets a surface of one texel, so backBuffer_ and target_ are there for code
    // that uses them without a check.
    const uint32_t width = std::max(parameters_.BackBufferWidth, 1u);
    const uint32_t height = std::max(parameters_.BackBufferHeight, 1u);
    const D3DFORMAT format =
        parameters_.BackBufferFormat == D3DFMT_UNKNOWN ? D3DFMT_X8R8G8B8 : parameters_.BackBufferFormat;
    backBuffer_ = new eSurface(std::make_shared<eImage>(context_, format, width, height, 1), 0, width, height, format,
                               D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT);
    if (parameters_.EnableAutoDepthStencil != 0) {
        const D3DFORMAT depth = parameters_.AutoDepthStencilFormat;
        autoDepth_ = new eSurface(std::make_shared<eImage>(context_, depth, width, height, 1), 0, width, height,
                                  depth, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT);
    }
    target_ = backBuffer_;
    // The back buffer now has two references from the device, one for each member, so
    // SetRenderTarget can release target_ without losing backBuffer_.
    target_->AddRef();
    depth_ = autoDepth_;
    if (depth_ != nullptr)
        depth_->AddRef();
    targetsDirty_ = true;
    const D3DVIEWPORT9 whole{0, 0, width, height, 0.0f, 1.0f};
    // Goes through SetViewport so that the half pixel in the reserved block follows the new size;
    // the scissor has nothing derived from it and is set directly.
    SetViewport(&whole);
    scissor_ = {0, 0, int32_t(width), int32_t(height)};
    glScissor(0, 0, GLsizei(width), GLsizei(height));
}

// Writes the values and applies them at once rather than through SetRenderState, which drops a
// value equal to the stored one and would leave GL at its own default. Needs the context current.
void eDevice::DefaultStates()
{
    const struct {
        D3DRENDERSTATETYPE state;
        uint32_t value;
    } defaults[] = {
        {D3DRS_ZENABLE, parameters_.EnableAutoDepthStencil != 0 ? 1u : 0u},
        {D3DRS_FILLMODE, D3DFILL_SOLID},
        {D3DRS_ZWRITEENABLE, 1},
        {D3DRS_ALPHATESTENABLE, 0},
        {D3DRS_SRCBLEND, D3DBLEND_ONE},
        {D3DRS_DESTBLEND, D3DBLEND_ZERO},
        {D3DRS_CULLMODE, D3DCULL_CCW},
        {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
        {D3DRS_ALPHAREF, 0},
        {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
        {D3DRS_ALPHABLENDENABLE, 0},
        {D3DRS_STENCILENABLE, 0},
        {D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_ALL},
        {D3DRS_BLENDOP, D3DBLENDOP_ADD},
        {D3DRS_SCISSORTESTENABLE, 0},
        {D3DRS_SLOPESCALEDEPTHBIAS, 0},
        {D3DRS_DEPTHBIAS, 0},
    };
    for (const auto& d : defaults) {
        renderStates_[d.state] = d.value;
        ApplyRenderState(d.state);
    }
    for (uint32_t stage = 0; stage < 16; ++stage) {
        samplerStates_[stage][D3DSAMP_ADDRESSU] = samplerStates_[stage][D3DSAMP_ADDRESSV] =
            samplerStates_[stage][D3DSAMP_ADDRESSW] = D3DTADDRESS_WRAP;
        samplerStates_[stage][D3DSAMP_MAGFILTER] = samplerStates_[stage][D3DSAMP_MINFILTER] = D3DTEXF_POINT;
        samplerStates_[stage][D3DSAMP_MIPFILTER] = D3DTEXF_NONE;
        samplerStates_[stage][D3DSAMP_MAXANISOTROPY] = 1;
        // Runs over the states not assigned above as well, so border colour, level bias and
        // highest level go to GL as they are stored.
        for (uint32_t state = D3DSAMP_ADDRESSU; state <= D3DSAMP_MAXANISOTROPY; ++state)
            ApplySampler(stage, state);
    }
}

// Life and presentation.

D3DRESULT eDevice::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    if (cooperative_ == D3DERR_DEVICELOST)
        return D3DERR_DEVICELOST;
    context_->MakeCurrent();
    if (window_ != nullptr) {
        window_->SetFullScreen(parameters->Windowed == 0);
        if (parameters->Windowed != 0)
            window_->SetSize(int32_t(parameters->BackBufferWidth), int32_t(parameters->BackBufferHeight));
    } else if (context_->OwnWindow()) {
        SDL_SetWindowSize(context_->Window(), int(parameters->BackBufferWidth), int(parameters->BackBufferHeight));
    }
    // Stored before MakeBackBuffer, which takes sizes and formats from the member.
    parameters_ = *parameters;
    MakeBackBuffer();
    // A depth buffer turns the depth test on, but its absence does not turn it off. Set through
    // SetRenderState, so it reaches GL at the next draw.
    if (parameters_.EnableAutoDepthStencil != 0 && renderStates_[D3DRS_ZENABLE] == 0)
        SetRenderState(D3DRS_ZENABLE, 1);
    SDL_GL_SetSwapInterval(parameters_.PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1);
    cooperative_ = D3D_OK;
    return D3D_OK;
}

// Copies the back buffer to the window's own framebuffer, scaled when the drawable has another
// size, and swaps. The back buffer keeps its contents.
D3DRESULT eDevice::Present()
{
    if (cooperative_ != D3D_OK)
        return D3DERR_DEVICELOST;
    context_->MakeCurrent();
    int width = 0, height = 0;
    // The drawable is measured in pixels, which on a high density display are more than the
    // window's size in points.
    SDL_GL_GetDrawableSize(context_->Window(), &width, &height);
    Attach(GL_READ_FRAMEBUFFER, readFramebuffer_, backBuffer_, nullptr);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test also cuts blits, so it is off for this one and put back from the stored
    // state below.
    glDisable(GL_SCISSOR_TEST);
    // Rows are kept top first; the window's first row is its bottom.
    glBlitFramebuffer(0, 0, GLint(parameters_.BackBufferWidth), GLint(parameters_.BackBufferHeight), 0, height, width,
                      0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(context_->Window());
    // ApplyTargets skips a target that has not changed, so without this the next draw would go to
    // the window.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer_);
    if (renderStates_[D3DRS_SCISSORTESTENABLE] != 0)
        glEnable(GL_SCISSOR_TEST);
    return D3D_OK;
}

D3DRESULT eDevice::GetDeviceCaps(D3DCAPS9* caps)
{
    *caps = caps_;
    return D3D_OK;
}

// Resources.

D3DRESULT eDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                                 D3DPOOL pool, IDirect3DTexture9** texture)
{
    *texture = nullptr;
    // A depth format and the depth usage have to come together: either one without the other is
    // refused.
    if (width == 0 || height == 0 || width > caps_.MaxTextureWidth || height > caps_.MaxTextureHeight ||
        !KnownFormat(format) || IsDepth(format) != ((usage & D3DUSAGE_DEPTHSTENCIL) != 0))
        return D3DERR_INVALIDCALL;
    // The image and the texture both get the count LevelSizes worked out rather than the caller's
    // number, so they agree on which levels exist.
    const uint32_t count = uint32_t(LevelSizes(width, height, levels).size());
    *texture = new eTexture(std::make_shared<eImage>(context_, format, width, height, count), width, height, count,
                            usage, pool);
    return D3D_OK;
}

D3DRESULT eDevice::CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                     IDirect3DTexture9** texture)
{
    *texture = nullptr;
    // One edge serves as width and height, so it is held to both limits. Depth formats are refused
    // whatever the usage says.
    if (edge == 0 || edge > caps_.MaxTextureWidth || edge > caps_.MaxTextureHeight || !KnownFormat(format) ||
        IsDepth(format))
        return D3DERR_INVALIDCALL;
    const eTextureShape shape{D3DRTYPE_CUBETEXTURE, 1};
    const uint32_t count = uint32_t(LevelSizes(edge, edge, levels).size());
    *texture = new eTexture(std::make_shared<eImage>(context_, format, edge, edge, count, shape), edge, edge, count,
                            usage, pool, shape);
    return D3D_OK;
}

D3DRESULT eDevice::CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                                       uint32_t usage, D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture)
{
    *texture = nullptr;
    if (width == 0 || height == 0 || depth == 0 || width > caps_.MaxTextureWidth ||
        height > caps_.MaxTextureHeight || depth > caps_.MaxTextureWidth || !VolumeFormat(format))
        return D3DERR_INVALIDCALL;
    // The depth travels in the shape beside the type, and the level count comes from
    // VolumeLevelSizes, which takes all three dimensions.
    const eTextureShape shape{D3DRTYPE_VOLUMETEXTURE, depth};
    const uint32_t count = uint32_t(VolumeLevelSizes(width, height, depth, levels).size());
    *texture = new eTexture(std::make_shared<eImage>(context_, format, width, height, count, shape), width, height,
                            count, usage, pool, shape);
    return D3D_OK;
}

D3DRESULT eDevice::CreateOffscreenPlainSurface(uint32_t width, uint32_t height, D3DFORMAT format, D3DPOOL pool,
                                               IDirect3DSurface9** surface)
{
    *surface = nullptr;
    if (width == 0 || height == 0 || !KnownFormat(format) || IsDepth(format))
        return D3DERR_INVALIDCALL;
    *surface = new eSurface(std::make_shared<eImage>(context_, format, width, height, 1), 0, width, height, format, 0,
                            pool);
    return D3D_OK;
}

// The unnamed arguments for multisampling and locking change nothing: the surface is the same
// whatever they are. A target has to be a colour format that is not compressed.
D3DRESULT eDevice::CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format, D3DMULTISAMPLE_TYPE,
                                      uint32_t, bool, IDirect3DSurface9** surface)
{
    *surface = nullptr;
    if (width == 0 || height == 0 || width > caps_.MaxTextureWidth || height > caps_.MaxTextureHeight ||
        !KnownFormat(format) || IsDepth(format) || FormatOf(format, true).compressed)
        return D3DERR_INVALIDCALL;
    *surface = new eSurface(std::make_shared<eImage>(context_, format, width, height, 1), 0, width, height, format,
                            D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT);
    return D3D_OK;
}

D3DRESULT eDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format, D3DMULTISAMPLE_TYPE,
                                             uint32_t, bool, IDirect3DSurface9** surface)
{
    *surface = nullptr;
    if (width == 0 || height == 0 || width > caps_.MaxTextureWidth || height > caps_.MaxTextureHeight ||
        !IsDepth(format))
        return D3DERR_INVALIDCALL;
    *surface = new eSurface(std::make_shared<eImage>(context_, format, width, height, 1), 0, width, height, format,
                            D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT);
    return D3D_OK;
}

D3DRESULT eDevice::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t, D3DPOOL pool,
                                      IDirect3DVertexBuffer9** buffer)
{
    *buffer = length == 0 ? nullptr : new eVertexBuffer(context_, length, usage, pool);
    return length == 0 ? D3DERR_INVALIDCALL : D3D_OK;
}

D3DRESULT eDevice::CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                     IDirect3DIndexBuffer9** buffer)
{
    // Only 16-bit indices are taken, as DrawIndexedPrimitive draws with GL_UNSIGNED_SHORT and
    // steps two bytes for each index.
    const bool bad = length == 0 || format != D3DFMT_INDEX16;
    *buffer = bad ? nullptr : new eIndexBuffer(context_, length, usage, pool);
    return bad ? D3DERR_INVALIDCALL : D3D_OK;
}

namespace {

// Shared by both stages: compile is the function for the stage, and kind names it in the report. A
// null source counts as a failed compile, with nothing in the log. On failure the caller's pointer
// is null.
template <class eStage>
D3DRESULT MakeShader(const std::shared_ptr<eContext>& context, const char* source,
                     GLuint (*compile)(const char*, std::string*), const char* kind, eStage** shader)
{
    *shader = nullptr;
    std::string log;
    context->MakeCurrent();
    const GLuint name = source == nullptr ? 0 : compile(source, &log);
    if (name == 0) {
        Report(std::string(kind) + " shader: " + log);
        return D3DERR_INVALIDCALL;
    }
    *shader = new eShader<eStage>(context, name);
    return D3D_OK;
}

}  // namespace

D3DRESULT eDevice::CreateVertexShader(const char* source, IDirect3DVertexShader9** shader)
{
    return MakeShader(context_, source, CompileVertex, "vertex", shader);
}

D3DRESULT eDevice::CreatePixelShader(const char* source, IDirect3DPixelShader9** shader)
{
    return MakeShader(context_, source, CompilePixel, "pixel", shader);
}

// Copies the elements, so the caller's array need not outlive the call. It must end with an
// element whose stream is 0xFF, since nothing else stops the loop; that marker is not copied.
D3DRESULT eDevice::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                           IDirect3DVertexDeclaration9** declaration)
{
    *declaration = nullptr;
    if (elements == nullptr)
        return D3DERR_INVALIDCALL;
    std::vector<D3DVERTEXELEMENT9> list;
    for (const D3DVERTEXELEMENT9* e = elements; e->Stream != 0xFF; ++e)
        list.push_back(*e);
    *declaration = new eDeclaration(std::move(list));
    return D3D_OK;
}

// Event and occlusion queries are the kinds there are; for another type the pointer is null and
// the result is D3DERR_NOTAVAILABLE.
D3DRESULT eDevice::CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** query)
{
    *query = type == D3DQUERYTYPE_EVENT || type == D3DQUERYTYPE_OCCLUSION ? new eQuery(context_, type) : nullptr;
    return *query == nullptr ? D3DERR_NOTAVAILABLE : D3D_OK;
}

// States: stored here, sent at the next draw.

void eDevice::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    if (state >= 256 || renderStates_[state] == value)
        return;
    renderStates_[state] = value;
    // The flag keeps a state in the list once however often it changes. Blending switched on, off
    // and on between two draws is sent once, with its last value, because ApplyRenderState reads
    // the stored one.
    if (stateDirty_[state] == 0) {
        stateDirty_[state] = 1;
        dirtyStates_.push_back(uint16_t(state));
    }
}

void eDevice::SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state, uint32_t value)
{
    // The highest state has to fit the 16 bits of samplerDirty_, where each state of the stage has
    // its own bit.
    if (stage >= 16 || state > D3DSAMP_MAXANISOTROPY || samplerStates_[stage][state] == value)
        return;
    samplerStates_[stage][state] = value;
    samplerDirty_[stage] = uint16_t(samplerDirty_[stage] | (1u << state));
    samplersDirty_ |= 1u << stage;
}

void eDevice::SetTexture(uint32_t stage, const IDirect3DTexture9* texture)
{
    // Comparing addresses is enough: the bound texture is held by a reference, so no other texture
    // can be made at its address meanwhile.
    if (stage >= 16 || textures_[stage].Is(texture))
        return;
    textures_[stage].Set(texture);
    texturesDirty_ |= 1u << stage;
}

void eDevice::SetStreamSource(uint32_t stream, const IDirect3DVertexBuffer9* buffer, uint32_t offset,
                              uint32_t stride)
{
    // There are two slots, and every stream other than 0 uses the second. ApplyLayout picks the
    // slot by the same rule, and the two have to agree.
    eStream& slot = streams_[stream == 0 ? 0 : 1];
    if (slot.buffer.Is(buffer) && slot.offset == offset && slot.stride == stride)
        return;
    slot.buffer.Set(buffer);
    slot.offset = offset;
    slot.stride = stride;
    layoutDirty_ = true;
}

void eDevice::SetIndices(const IDirect3DIndexBuffer9* buffer)
{
    if (!indices_.Is(buffer)) {
        indices_.Set(buffer);
        indicesDirty_ = true;
    }
}

void eDevice::SetVertexDeclaration(const IDirect3DVertexDeclaration9* declaration)
{
    // A null declaration is allowed: ApplyLayout then goes back to the elements of the last
    // SetFVF.
    if (!declaration_.Is(declaration)) {
        declaration_.Set(declaration);
        layoutDirty_ = true;
    }
}

void eDevice::SetFVF(uint32_t format)
{
    // The same format still counts as a change while a declaration is set, since the declaration
    // would win over it in ApplyLayout.
    if (fvf_ != format || declaration_.Get() != nullptr) {
        fvf_ = format;
        fvfElements_ = ElementsOfFormat(format);
        declaration_.Set(nullptr);
        layoutDirty_ = true;
    }
}

// The handle is kept as a number without a reference. Whether the shader is still alive is looked
// up in ApplyProgram, so one released while set falls back to the default shader.
void eDevice::SetVertexShader(uintptr_t shader)
{
    if (vertexShader_ != shader) {
        vertexShader_ = shader;
        programDirty_ = true;
    }
}

void eDevice::SetPixelShader(uintptr_t shader)
{
    if (pixelShader_ != shader) {
        pixelShader_ = shader;
        programDirty_ = true;
    }
}

namespace {

// Copies count registers into the file (clipped to its size) and widens the
// range waiting to be sent.
template <size_t kRegisters>
void SetRegisters(float (&file)[kRegisters][4], int32_t (&dirty)[2], uint32_t first, const float* data,
                  uint32_t count)
{
    if (first >= kRegisters || count == 0)
        return;
    // Clipped by subtraction, so a huge count cannot wrap round: in a file of 256 registers, 10
    // from register 250 become 6.
    count = std::min<uint32_t>(count, uint32_t(kRegisters) - first);
    std::memcpy(file[first], data, size_t{count} * 4 * sizeof(float));
    // The range is inclusive, and -1 means nothing is waiting. It is one span around all writes:
    // registers 2 to 3 and then 10 to 11 give 2 to 11. Those between are sent again with the
    // values they already have.
    dirty[0] = dirty[0] < 0 ? int32_t(first) : std::min(dirty[0], int32_t(first));
    dirty[1] = std::max(dirty[1], int32_t(first + count - 1));
}

}  // namespace

void eDevice::SetVertexShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count)
{
    SetRegisters(vertexConstants_, vertexDirty_, firstRegister, data, count);
}

void eDevice::SetPixelShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count)
{
    SetRegisters(pixelConstants_, pixelDirty_, firstRegister, data, count);
}

// Targets.

D3DRESULT eDevice::SetRenderTarget(uint32_t index, IDirect3DSurface9* target)
{
    // Target 0 is the only one and cannot be taken away, so target_ stays non-null, and Release
    // below needs no check.
    if (index != 0 || target == nullptr)
        return D3DERR_INVALIDCALL;
    auto* surface = static_cast<eSurface*>(target);
    // The reference is taken before the old one is dropped, so setting the same surface again
    // cannot destroy it on the way.
    surface->AddRef();
    target_->Release();
    target_ = surface;
    targetsDirty_ = true;
    const D3DVIEWPORT9 whole{0, 0, surface->Desc().Width, surface->Desc().Height, 0.0f, 1.0f};
    // A new target resets the viewport to all of it, so a caller that wants a smaller one has to
    // set it afterwards.
    SetViewport(&whole);
    return D3D_OK;
}

// Null is allowed and takes the depth buffer away; Clear then leaves out the depth and stencil
// bits. The viewport stays.
D3DRESULT eDevice::SetDepthStencilSurface(IDirect3DSurface9* depth)
{
    auto* surface = static_cast<eSurface*>(depth);
    if (surface != nullptr)
        surface->AddRef();
    if (depth_ != nullptr)
        depth_->Release();
    depth_ = surface;
    targetsDirty_ = true;
    return D3D_OK;
}

D3DRESULT eDevice::GetRenderTarget(uint32_t index, IDirect3DSurface9** target)
{
    return HandOut(index == 0 ? target_ : nullptr, target, D3DERR_NOTFOUND);
}

D3DRESULT eDevice::GetBackBuffer(uint32_t swapChain, uint32_t index, IDirect3DSurface9** buffer)
{
    return HandOut(swapChain == 0 && index == 0 ? backBuffer_ : nullptr, buffer, D3DERR_INVALIDCALL);
}

D3DRESULT eDevice::GetDepthStencilSurface(IDirect3DSurface9** depth)
{
    return HandOut(depth_, depth, D3DERR_NOTFOUND);
}

void eDevice::SetViewport(const D3DVIEWPORT9* viewport)
{
    viewport_ = *viewport;
    context_->MakeCurrent();
    // Rows count from the top, as the engine's do.
    glViewport(GLint(viewport->X), GLint(viewport->Y), GLsizei(viewport->Width), GLsizei(viewport->Height));
    glDepthRange(viewport->MinZ, viewport->MaxZ);
    // The half pixel shift in the reserved block is worked out from the viewport's size, so the
    // block has to be sent again.
    reservedDirty_ = true;
}

void eDevice::SetScissorRect(const RECT* rect)
{
    scissor_ = *rect;
    context_->MakeCurrent();
    // GL refuses a negative width or height and would keep the old rectangle; a rectangle turned
    // inside out becomes an empty one instead.
    glScissor(rect->left, rect->top, std::max(rect->right - rect->left, 0), std::max(rect->bottom - rect->top, 0));
}

// Hangs the surfaces on a framebuffer and leaves it bound to target. A null surface empties its
// place, so nothing stays from an earlier use of the same framebuffer.
void eDevice::Attach(GLenum target, GLuint framebuffer, eSurface* color, eSurface* depth)
{
    glBindFramebuffer(target, framebuffer);
    const bool colorIsDepth = color != nullptr && color->Image().Format().depth;
    glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           color != nullptr && !colorIsDepth ? color->Image().Name() : 0,
                           color != nullptr ? GLint(color->Level()) : 0);
    // A depth surface handed in as the colour goes to the depth attachment and takes the place of
    // the depth argument. That lets StretchRect pass surfaces of either kind the same way.
    if (colorIsDepth)
        depth = color;
    // Both depth and stencil are emptied first: a format without stencil fills only the depth
    // attachment, and the stencil of the previous surface would otherwise stay beside it.
    glFramebufferTexture2D(target, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    if (depth != nullptr)
        glFramebufferTexture2D(target, depth->Image().Format().stencil ? GL_DEPTH_STENCIL_ATTACHMENT
                                                                         : GL_DEPTH_ATTACHMENT,
                               GL_TEXTURE_2D, depth->Image().Name(), GLint(depth->Level()));
    else
        glFramebufferTexture2D(target, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
}

void eDevice::ApplyTargets()
{
    if (!targetsDirty_)
        return;
    Attach(GL_DRAW_FRAMEBUFFER, drawFramebuffer_, target_, depth_);
    targetsDirty_ = false;
}

// Clears the given rectangles, cut to the viewport, or the whole viewport when there are none.
// Flags for depth or stencil the target does not have are dropped, and when no flag is left GL's
// state is not touched.
D3DRESULT eDevice::Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR color, float z,
                         uint32_t stencil)
{
    context_->MakeCurrent();
    ApplyTargets();
    GLbitfield bits = 0;
    if ((flags & D3DCLEAR_TARGET) != 0)
        bits |= GL_COLOR_BUFFER_BIT;
    if ((flags & D3DCLEAR_ZBUFFER) != 0 && depth_ != nullptr)
        bits |= GL_DEPTH_BUFFER_BIT;
    if ((flags & D3DCLEAR_STENCIL) != 0 && depth_ != nullptr && depth_->Image().Format().stencil)
        bits |= GL_STENCIL_BUFFER_BIT;
    if (bits == 0)
        return D3D_OK;
    // The colour is packed as alpha, red, green, blue from the top byte down: 0xFF336699 gives
    // 0.2, 0.4, 0.6 and alpha 1.
    glClearColor(float((color >> 16) & 0xFF) / 255.0f, float((color >> 8) & 0xFF) / 255.0f,
                 float(color & 0xFF) / 255.0f, float(color >> 24) / 255.0f);
    glClearDepth(z);
    glClearStencil(GLint(stencil));
    // Every write mask on and the scissor on the viewport, for the clear
    // only.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFFFFFFFFu);
    glEnable(GL_SCISSOR_TEST);
    const D3DRECT whole{int32_t(viewport_.X), int32_t(viewport_.Y), int32_t(viewport_.X + viewport_.Width),
                        int32_t(viewport_.Y + viewport_.Height)};
    const uint32_t areas = rects == nullptr || count == 0 ? 1 : count;
    for (uint32_t a = 0; a < areas; ++a) {
        const D3DRECT r = rects == nullptr || count == 0 ? whole : rects[a];
        // Cut against the viewport's edges: with a viewport from 0 to 640, a rectangle from 600 to
        // 700 clears 600 to 640. One wholly outside comes out empty and is skipped, as glScissor
        // would refuse its negative size.
        const int32_t x1 = std::max(r.x1, whole.x1), y1 = std::max(r.y1, whole.y1);
        const int32_t x2 = std::min(r.x2, whole.x2), y2 = std::min(r.y2, whole.y2);
        if (x2 <= x1 || y2 <= y1)
            continue;
        glScissor(x1, y1, x2 - x1, y2 - y1);
        glClear(bits);
        calls_ += 2;
    }
    // Put back from the stored states. One that is still waiting to be sent gets its new value
    // here already, and the next draw just sends it again.
    const uint32_t mask = renderStates_[D3DRS_COLORWRITEENABLE];
    glColorMask((mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0);
    glDepthMask(renderStates_[D3DRS_ZWRITEENABLE] != 0);
    glScissor(scissor_.left, scissor_.top, std::max(scissor_.right - scissor_.left, 0),
              std::max(scissor_.bottom - scissor_.top, 0));
    if (renderStates_[D3DRS_SCISSORTESTENABLE] == 0)
        glDisable(GL_SCISSOR_TEST);
    calls_ += 12;
    return D3D_OK;
}

// Copies between two surfaces of the same kind, both colour or both depth, scaling when the
// rectangles differ. A null rectangle means the whole surface.
D3DRESULT eDevice::StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* destination,
                               const RECT* destinationRect, D3DTEXTUREFILTERTYPE filter)
{
    auto* from = static_cast<eSurface*>(source);
    auto* to = static_cast<eSurface*>(destination);
    if (from == nullptr || to == nullptr || from->Image().Format().depth != to->Image().Format().depth)
        return D3DERR_INVALIDCALL;
    const RECT s = sourceRect != nullptr ? *sourceRect
                                         : RECT{0, 0, int32_t(from->Desc().Width), int32_t(from->Desc().Height)};
    const RECT d = destinationRect != nullptr ? *destinationRect
                                              : RECT{0, 0, int32_t(to->Desc().Width), int32_t(to->Desc().Height)};
    const bool depth = from->Image().Format().depth;
    context_->MakeCurrent();
    Attach(GL_READ_FRAMEBUFFER, readFramebuffer_, from, nullptr);
    // The destination goes on a framebuffer of its own, so the attachments of drawFramebuffer_
    // stay valid; binding it again at the end is enough and targetsDirty_ is not needed.
    Attach(GL_DRAW_FRAMEBUFFER, copyFramebuffer_, to, nullptr);
    glDisable(GL_SCISSOR_TEST);
    // GL allows only nearest filtering for a depth blit, so the caller's filter counts for colour
    // alone.
    glBlitFramebuffer(s.left, s.top, s.right, s.bottom, d.left, d.top, d.right, d.bottom,
                      depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT,
                      depth || filter <= D3DTEXF_POINT ? GL_NEAREST : GL_LINEAR);
    if (renderStates_[D3DRS_SCISSORTESTENABLE] != 0)
        glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer_);
    return D3D_OK;
}

// Reads a colour target into memory of the same width and height; no scaling, and the destination
// has to be an eMemorySurface. Wrong arguments are reported before a lost device.
D3DRESULT eDevice::GetRenderTargetData(IDirect3DSurface9* target, IDirect3DSurface9* destination)
{
    auto* from = static_cast<eSurface*>(target);
    auto* to = dynamic_cast<eMemorySurface*>(destination);
    if (from == nullptr || to == nullptr || from->Desc().Width != to->Desc().Width ||
        from->Desc().Height != to->Desc().Height || from->Image().Format().depth)
        return D3DERR_INVALIDCALL;
    if (cooperative_ != D3D_OK)
        return D3DERR_DEVICELOST;
    context_->MakeCurrent();
    Attach(GL_READ_FRAMEBUFFER, readFramebuffer_, from, nullptr);
    // Read in the memory's own format: GL converts when the target's
    // differs. Memory of blocks takes the target's texels as they are.
    const eFormat into = FormatOf(to->Desc().Format, false);
    const eFormat& read = into.decoded || into.depth ? from->Image().Format() : into;
    glReadPixels(0, 0, GLsizei(from->Desc().Width), GLsizei(from->Desc().Height), read.format, read.type,
                 to->Texels());
    return D3D_OK;
}

// Draws.

void eDevice::ApplyProgram()
{
    // A released shader takes its programs with it, and GL may give a freed program name to a new
    // one. Setting program_ to 0 makes sure glUseProgram is called even when the number comes out
    // the same.
    if (shadersSeen_ != context_->ShadersForgotten()) {
        shadersSeen_ = context_->ShadersForgotten();
        programDirty_ = true;
        program_ = 0;
    }
    if (!programDirty_)
        return;
    programDirty_ = false;
    auto& vertexShaders = context_->VertexShaders();
    auto& pixelShaders = context_->PixelShaders();
    const auto vs = vertexShaders.find(vertexShader_);
    const auto ps = pixelShaders.find(pixelShader_);
    // A handle that is not, or no longer, in the context's map becomes 0 and stands for the
    // default shader, so all such handles share one program.
    const std::pair<uintptr_t, uintptr_t> key{vs == vertexShaders.end() ? 0 : vertexShader_,
                                              ps == pixelShaders.end() ? 0 : pixelShader_};
    auto& programs = context_->Programs();
    auto found = programs.find(key);
    if (found == programs.end()) {
        std::string log;
        const GLuint program = Link(key.first == 0 ? defaultVertex_ : vs->second,
                                    key.second == 0 ? defaultPixel_ : ps->second, &log);
        if (program == 0)
            Report("link: " + log);
        // A failed link is stored as well, as 0, so the pair is reported once and not linked again
        // at every draw.
        found = programs.emplace(key, program).first;
    }
    if (program_ != found->second) {
        program_ = found->second;
        glUseProgram(program_);
        ++calls_;
    }
}

// Any mode other than the two winding orders, 0 included, switches culling off.
void eDevice::ApplyCull()
{
    const uint32_t mode = renderStates_[D3DRS_CULLMODE];
    if (mode != D3DCULL_CW && mode != D3DCULL_CCW) {
        glDisable(GL_CULL_FACE);
        return;
    }
    // Clip control keeps the faces as the engine sees them, so culling
    // counter-clockwise faces keeps the clockwise ones in front; negating
    // y in the epilogue instead turns every face over.
    const bool ccw = (mode == D3DCULL_CCW) != context_->ClipControl();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(ccw ? GL_CCW : GL_CW);
    calls_ += 2;
}

// Sends one stored state to GL, or puts it in the reserved block when GL core has no such state.
// It adds one to calls_ up front; cases that make more calls add the rest, and those that make
// none take it back.
void eDevice::ApplyRenderState(uint32_t state)
{
    const uint32_t v = renderStates_[state];
    const auto toggle = [](GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); };
    ++calls_;
    switch (state) {
    case D3DRS_ZENABLE: toggle(GL_DEPTH_TEST, v != 0); break;
    case D3DRS_ZWRITEENABLE: glDepthMask(v != 0); break;
    case D3DRS_ZFUNC: glDepthFunc(CompareOf(v)); break;
    case D3DRS_ALPHABLENDENABLE: toggle(GL_BLEND, v != 0); break;
    // GL takes both factors in one call, so a change of either sends both from the stored states,
    // and a change of both sends the same pair twice.
    case D3DRS_SRCBLEND: case D3DRS_DESTBLEND:
        glBlendFunc(BlendOf(renderStates_[D3DRS_SRCBLEND]), BlendOf(renderStates_[D3DRS_DESTBLEND]));
        break;
    case D3DRS_BLENDOP: glBlendEquation(BlendOpOf(v)); break;
    case D3DRS_CULLMODE: ApplyCull(); break;
    // GL core has no alpha test, so the shaders get the reference, 0 to 255, and the comparison.
    // The comparisons of Direct3D start at 1, which leaves 0 free to mean that the test is off.
    case D3DRS_ALPHATESTENABLE: case D3DRS_ALPHAREF: case D3DRS_ALPHAFUNC:
        reserved_.alphaTest[0] = float(renderStates_[D3DRS_ALPHAREF] & 0xFF);
        reserved_.alphaTest[1] = renderStates_[D3DRS_ALPHATESTENABLE] != 0 ? float(renderStates_[D3DRS_ALPHAFUNC]) : 0.0f;
        reservedDirty_ = true;
        --calls_;
        break;
    case D3DRS_COLORWRITEENABLE: glColorMask((v & 1) != 0, (v & 2) != 0, (v & 4) != 0, (v & 8) != 0); break;
    case D3DRS_SCISSORTESTENABLE: toggle(GL_SCISSOR_TEST, v != 0); break;
    case D3DRS_CLIPPLANEENABLE:
        for (uint32_t i = 0; i < kClipPlanes; ++i)
            toggle(GLenum(GL_CLIP_DISTANCE0 + i), (v & (1u << i)) != 0);
        calls_ += kClipPlanes - 1;
        // Enabling or disabling a plane changes what the shaders have to be told about it, not
        // only GL's switch.
        SendClipPlanes();
        break;
    case D3DRS_STENCILENABLE: toggle(GL_STENCIL_TEST, v != 0); break;
    case D3DRS_FILLMODE:
        glPolygonMode(GL_FRONT_AND_BACK, v == D3DFILL_POINT ? GL_POINT : v == D3DFILL_WIREFRAME ? GL_LINE : GL_FILL);
        break;
    case D3DRS_DEPTHBIAS: case D3DRS_SLOPESCALEDEPTHBIAS: {
        // The bias is in depth units; GL's unit is one step of 24 bits.
        const float bias = FloatOf(renderStates_[D3DRS_DEPTHBIAS]);
        const float slope = FloatOf(renderStates_[D3DRS_SLOPESCALEDEPTHBIAS]);
        glPolygonOffset(slope, bias * 16777216.0f);
        toggle(GL_POLYGON_OFFSET_FILL, bias != 0.0f || slope != 0.0f);
        toggle(GL_POLYGON_OFFSET_LINE, bias != 0.0f || slope != 0.0f);
        calls_ += 2;
        break;
    }
    default: --calls_; break;
    }
}

// Sends one sampler state of the stage to its sampler object. The filters and the anisotropy are
// sent together, as GL joins the first two in one value and the last depends on the minifying
// filter.
void eDevice::ApplySampler(uint32_t stage, uint32_t state)
{
    const GLuint sampler = samplers_[stage];
    const uint32_t* s = samplerStates_[stage];
    ++calls_;
    switch (state) {
    case D3DSAMP_ADDRESSU: glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GLint(AddressOf(s[state]))); break;
    case D3DSAMP_ADDRESSV: glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GLint(AddressOf(s[state]))); break;
    case D3DSAMP_ADDRESSW: glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, GLint(AddressOf(s[state]))); break;
    case D3DSAMP_BORDERCOLOR: {
        const uint32_t c = s[state];
        const float color[4] = {float((c >> 16) & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f,
                                float(c & 0xFF) / 255.0f, float(c >> 24) / 255.0f};
        glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, color);
        break;
    }
    case D3DSAMP_MAGFILTER:
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, s[state] >= D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
        break;
    case D3DSAMP_MINFILTER: case D3DSAMP_MIPFILTER: case D3DSAMP_MAXANISOTROPY: {
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                            GLint(MinFilterOf(s[D3DSAMP_MINFILTER], s[D3DSAMP_MIPFILTER])));
        // Without the extension the context's maximum stays 1 and the parameter, which GL would
        // not know, is left alone. With it, an amount of 32 on a context that goes to 16 is sent
        // as 16; any other filter puts it back to 1.
        if (context_->MaxAnisotropy() > 1.0f) {
            const bool anisotropic = s[D3DSAMP_MINFILTER] == D3DTEXF_ANISOTROPIC;
            const float amount = anisotropic ? std::clamp(float(s[D3DSAMP_MAXANISOTROPY]), 1.0f,
                                                          context_->MaxAnisotropy())
                                             : 1.0f;
            glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, amount);
        }
        break;
    }
    case D3DSAMP_MIPMAPLODBIAS: glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, FloatOf(s[state])); break;
    case D3DSAMP_MAXMIPLEVEL: glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, float(s[state])); break;
    default: --calls_; break;
    }
}

void eDevice::SetClipPlane(uint32_t index, const float* plane)
{
    // A plane past the caps clips nothing, as no enable bit reaches it.
    if (index >= kClipPlanes)
        return;
    // Stored even while the plane is disabled, so that enabling it later finds the last plane set.
    std::copy(plane, plane + 4, clipPlanes_[index]);
    SendClipPlanes();
}

void eDevice::SendClipPlanes()
{
    // A disabled plane goes to the shaders as one that keeps every vertex
    // in front of the eye: some drivers clip at every distance written,
    // enabled or not.
    static constexpr float kKeep[4] = {0, 0, 0, 1};
    const uint32_t enabled = renderStates_[D3DRS_CLIPPLANEENABLE];
    for (uint32_t i = 0; i < kClipPlanes; ++i) {
        const float* plane = (enabled & (1u << i)) != 0 ? clipPlanes_[i] : kKeep;
        std::copy(plane, plane + 4, reserved_.clipPlanes[i]);
    }
    reservedDirty_ = true;
}

void eDevice::SendReserved()
{
    // Half a pixel right and down, in the clip units of the viewport.
    reserved_.epilogue[0] = viewport_.Width > 0 ? 1.0f / float(viewport_.Width) : 0.0f;
    reserved_.epilogue[1] = viewport_.Height > 0 ? -1.0f / float(viewport_.Height) : 0.0f;
    // ApplyCull counts on the epilogue negating y just when there is no clip control, so these
    // values and the winding chosen there have to change together.
    reserved_.epilogue[2] = context_->ClipControl() ? 1.0f : -1.0f;
    reserved_.epilogue[3] = context_->ClipControl() ? 0.0f : 1.0f;
    glBindBuffer(GL_UNIFORM_BUFFER, blocks_[kReserved]);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(reserved_), &reserved_);
    reservedDirty_ = false;
    calls_ += 2;
}

// Points the vertex attributes at the buffers, by the declaration or else the elements of the
// format. With a userBuffer, stream 0 is read from it at userOffset and userStride; 0 means the
// bound streams alone.
void eDevice::ApplyLayout(GLuint userBuffer, uintptr_t userOffset, uint32_t userStride)
{
    const IDirect3DVertexDeclaration9* declaration = declaration_.Get();
    const D3DVERTEXELEMENT9* elements = declaration != nullptr ? declaration->Elements() : fvfElements_.data();
    const uint32_t count = declaration != nullptr ? declaration->ElementCount() : uint32_t(fvfElements_.size());
    uint32_t enabled = 0;
    // A value no buffer has, so the first element binds its buffer; later ones bind again only
    // when the stream changes.
    GLuint bound = ~0u;
    for (uint32_t e = 0; e < count; ++e) {
        const D3DVERTEXELEMENT9& element = elements[e];
        const int location = LocationOf(element.Usage, element.UsageIndex);
        GLint size = 0;
        GLenum type = 0;
        GLboolean normalised = GL_FALSE;
        // An element without a location or a known type, or one whose stream has no buffer, is
        // left out. Its attribute ends up disabled, and the shader reads the constant value
        // instead, which for the colours is white.
        if (location < 0 || !AttributeOf(element.Type, &size, &type, &normalised))
            continue;
        const eStream& stream = streams_[element.Stream == 0 ? 0 : 1];
        const bool user = userBuffer != 0 && element.Stream == 0;
        const GLuint buffer = user ? userBuffer
                              : stream.buffer.Get() != nullptr ? static_cast<const eVertexBuffer*>(stream.buffer.Get())->Name()
                                                         : 0;
        if (buffer == 0)
            continue;
        if (buffer != bound) {
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            bound = buffer;
            ++calls_;
        }
        const uintptr_t offset = (user ? userOffset : stream.offset) + element.Offset;
        // GL records the buffer bound to GL_ARRAY_BUFFER at this call, so the bind has to come
        // first. A stream offset of 256 and an element offset of 12 make byte 268.
        glVertexAttribPointer(GLuint(location), size, type, normalised, GLsizei(user ? userStride : stream.stride),
                              reinterpret_cast<const void*>(offset));
        enabled |= 1u << location;
        ++calls_;
    }
    // The exclusive or leaves the attributes whose switch has to change: 0111 wanted and 0101
    // enabled leave 0010. Clearing the lowest set bit steps to the next one.
    for (uint32_t changed = enabled ^ enabledAttributes_; changed != 0; changed &= changed - 1) {
        const auto location = GLuint(std::countr_zero(changed));
        (enabled >> location & 1) != 0 ? glEnableVertexAttribArray(location) : glDisableVertexAttribArray(location);
        ++calls_;
    }
    enabledAttributes_ = enabled;
}

void eDevice::SendRegisters(GLuint block, const float* file, int32_t* dirty)
{
    if (dirty[0] < 0)
        return;
    glBindBuffer(GL_UNIFORM_BUFFER, blocks_[block]);
    // A register is four floats, 16 bytes, and the range includes its last register: registers 2
    // to 11 are 160 bytes from byte 32.
    glBufferSubData(GL_UNIFORM_BUFFER, GLintptr(dirty[0]) * 16, GLsizeiptr(dirty[1] - dirty[0] + 1) * 16,
                    file + size_t(dirty[0]) * 4);
    dirty[0] = dirty[1] = -1;
    calls_ += 2;
}

// Brings GL up to date with all the stored state but the vertex layout and the index buffer, which
// depend on the draw. False means the draw must not go on: the device is lost or there is no
// program.
bool eDevice::Apply()
{
    if (cooperative_ != D3D_OK)
        return false;
    // Another device's context may have been made current since.
    context_->MakeCurrent();
    ApplyTargets();
    ApplyProgram();
    // Left before any state or register is sent, so their dirty marks stay for the next draw that
    // has a program.
    if (program_ == 0)
        return false;
    SendRegisters(kVertexRegisters, vertexConstants_[0], vertexDirty_);
    SendRegisters(kPixelRegisters, pixelConstants_[0], pixelDirty_);
    // Before the reserved block, since alpha test and clip plane states write into it and mark it
    // dirty here.
    for (const uint16_t state : dirtyStates_) {
        stateDirty_[state] = 0;
        ApplyRenderState(state);
    }
    dirtyStates_.clear();
    if (reservedDirty_)
        SendReserved();
    // Each step takes the lowest stage marked and then clears its bit: with stages 1 and 3 the
    // mask goes from 1010 to 1000 to 0. Nothing is done for stages that did not change.
    for (; samplersDirty_ != 0; samplersDirty_ &= samplersDirty_ - 1) {
        const auto stage = uint32_t(std::countr_zero(samplersDirty_));
        for (uint32_t bits = samplerDirty_[stage]; bits != 0; bits &= bits - 1)
            ApplySampler(stage, uint32_t(std::countr_zero(bits)));
        samplerDirty_[stage] = 0;
    }
    for (; texturesDirty_ != 0; texturesDirty_ &= texturesDirty_ - 1) {
        const auto stage = uint32_t(std::countr_zero(texturesDirty_));
        const auto* texture = static_cast<const eTexture*>(textures_[stage].Get());
        glActiveTexture(GL_TEXTURE0 + stage);
        if (texture != nullptr)
            glBindTexture(texture->Image().Target(), texture->Image().Name());
        else
            glBindTexture(GL_TEXTURE_2D, 0);
        calls_ += 2;
    }
    return true;
}

D3DRESULT eDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t, uint32_t,
                                        uint32_t startIndex, uint32_t primitiveCount)
{
    // Apply gives one answer for two causes; the cooperative state tells a lost device from a pair
    // of shaders that did not link.
    if (!Apply())
        return cooperative_ != D3D_OK ? D3DERR_DEVICELOST : D3DERR_INVALIDCALL;
    if (indices_.Get() == nullptr)
        return D3DERR_INVALIDCALL;
    if (layoutDirty_) {
        ApplyLayout(0, 0, 0);
        layoutDirty_ = false;
    }
    if (indicesDirty_) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<const eIndexBuffer*>(indices_.Get())->Name());
        indicesDirty_ = false;
        ++calls_;
    }
    // GL wants the start as a byte offset into the bound index buffer: start index 6 is byte 12.
    // baseVertex is added to each index after it is read, so it may be negative.
    glDrawElementsBaseVertex(ModeOf(type), GLsizei(PrimitiveVertexCount(type, primitiveCount)), GL_UNSIGNED_SHORT,
                             reinterpret_cast<const void*>(uintptr_t{startIndex} * 2), baseVertex);
    ++calls_;
    return D3D_OK;
}

D3DRESULT eDevice::DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount)
{
    if (!Apply())
        return cooperative_ != D3D_OK ? D3DERR_DEVICELOST : D3DERR_INVALIDCALL;
    if (layoutDirty_) {
        ApplyLayout(0, 0, 0);
        layoutDirty_ = false;
    }
    glDrawArrays(ModeOf(type), GLint(startVertex), GLsizei(PrimitiveVertexCount(type, primitiveCount)));
    ++calls_;
    return D3D_OK;
}

// Draws vertices straight from the caller's memory, which is free again on return, as
// glBufferSubData has copied it. They take the place of stream 0 for this draw only; streams_ is
// not changed.
D3DRESULT eDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                                   uint32_t stride)
{
    if (!Apply())
        return cooperative_ != D3D_OK ? D3DERR_DEVICELOST : D3DERR_INVALIDCALL;
    const uint32_t count = PrimitiveVertexCount(type, primitiveCount);
    const uint32_t bytes = count * stride;
    if (bytes == 0)
        return D3D_OK;
    // The caller's vertices go to the end of the streaming buffer; a full
    // buffer is replaced by a fresh one, so no draw waits for another.
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    if (streamOffset_ + bytes > streamSize_) {
        // The buffer has 4 MiB at least and grows when a single draw needs more, but never
        // shrinks. Giving it new storage lets GL keep the old for draws still reading it.
        streamSize_ = std::max(streamSize_, std::max(bytes, 4u << 20));
        glBufferData(GL_ARRAY_BUFFER, streamSize_, nullptr, GL_STREAM_DRAW);
        streamOffset_ = 0;
        ++calls_;
    }
    glBufferSubData(GL_ARRAY_BUFFER, streamOffset_, bytes, vertices);
    ApplyLayout(streamBuffer_, streamOffset_, stride);
    // The next draw starts at a multiple of 16: 180 bytes from 0 end at 180, and the next go to
    // 192.
    streamOffset_ = (streamOffset_ + bytes + 15) & ~15u;
    // The attributes now point into the streaming buffer, so the next draw from bound streams has
    // to set them again.
    layoutDirty_ = true;
    glDrawArrays(ModeOf(type), 0, GLsizei(count));
    calls_ += 3;
    return D3D_OK;
}

}  // namespace xPlatform::xGL
