// The recording device and its factory: resources in memory, calls
// recorded, answers set by the test.
#include "platform/render_recorder.h"

#include <algorithm>
#include <cstring>

#include "platform/render_buffer.h"
#include "platform/render_memory.h"
#include "platform/render_texels.h"

namespace xPlatform {

// A default-pool resource's bytes, given back when it goes.
class eMemoryShare {
public:
    // The counter is shared, not borrowed, so a resource that outlives its device can still give
    // its bytes back.
    eMemoryShare(std::shared_ptr<eMemoryUse> use, uint64_t bytes) : use_(std::move(use)), bytes_(bytes)
    {
        use_->used += bytes_;
    }
    ~eMemoryShare() { use_->used -= bytes_; }
    // A copy would take the same bytes off the counter twice.
    eMemoryShare(const eMemoryShare&) = delete;
    eMemoryShare& operator=(const eMemoryShare&) = delete;

private:
    std::shared_ptr<eMemoryUse> use_;
    uint64_t bytes_;
};

namespace {

// One share stands for the whole chain, with all faces and slices; the level surfaces the base
// class makes carry none of their own. The share is null outside the default pool.
class eRecordedTexture : public eMemoryTexture {
public:
    eRecordedTexture(eTextureShape shape, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                     D3DFORMAT format, D3DPOOL pool, std::unique_ptr<eMemoryShare> share)
        : eMemoryTexture(shape, width, height, levels, usage, format, pool), share_(std::move(share))
    {
    }

private:
    // Destroyed with the texture, so the bytes come back when the last reference goes and not when
    // the device lets go of it.
    std::unique_ptr<eMemoryShare> share_;
};

class eRecordedSurface : public eMemorySurface {
public:
    eRecordedSurface(uint32_t width, uint32_t height, D3DFORMAT format, uint32_t usage, D3DPOOL pool,
                     std::unique_ptr<eMemoryShare> share, D3DMULTISAMPLE_TYPE multiSample = D3DMULTISAMPLE_NONE)
        : eMemorySurface(width, height, format, usage, pool), share_(std::move(share))
    {
        // The base constructor takes no multisampling, so it is put into the description here for
        // GetDesc to answer.
        MultiSample(multiSample);
    }

private:
    std::unique_ptr<eMemoryShare> share_;
};

// A shader keeps its text.
template <class eStage>
class eRecordedShader : public eStage {
public:
    // The text is copied, so the caller's string may go after the creation.
    explicit eRecordedShader(std::string source) : source_(std::move(source)) {}
    const std::string& Source() const { return source_; }

private:
    std::string source_;
};

// Holds the elements without their end marker, so ElementCount counts real elements only.
class eRecordedDeclaration : public IDirect3DVertexDeclaration9 {
public:
    explicit eRecordedDeclaration(std::vector<D3DVERTEXELEMENT9> elements) : elements_(std::move(elements)) {}
    uint32_t ElementCount() const override { return static_cast<uint32_t>(elements_.size()); }
    const D3DVERTEXELEMENT9* Elements() const override { return elements_.data(); }

private:
    std::vector<D3DVERTEXELEMENT9> elements_;
};

class eRecordedQuery : public IDirect3DQuery9 {
public:
    // The answer is shared with the device, so SetQueryAnswer also changes what queries made
    // earlier will say. The record is a plain pointer into the device, so Issue needs the device
    // to be alive.
    eRecordedQuery(D3DQUERYTYPE type, std::shared_ptr<std::pair<D3DRESULT, uint32_t>> answer,
                   eDeviceRecord* record)
        : type_(type), answer_(std::move(answer)), record_(record)
    {
    }
    D3DQUERYTYPE GetType() const override { return type_; }
    D3DRESULT Issue(uint32_t flags) override
    {
        // Each Issue is recorded, a begin as well as an end.
        if (record_ != nullptr)
            record_->issues.push_back({type_, flags});
        // Once ended, a query stays answerable; a later begin does not take the answer away.
        if ((flags & D3DISSUE_END) != 0)
            ended_ = true;
        return D3D_OK;
    }
    D3DRESULT GetData(void* data, uint32_t size, uint32_t) override
    {
        // Asking before the first end is an invalid call, whatever answer the test has set.
        if (!ended_)
            return D3DERR_INVALIDCALL;
        // Only a finished occlusion query writes data, and only into room for the four bytes of
        // the sample count. An event query, or a call without a buffer, just gets the result code.
        if (answer_->first == S_OK && type_ == D3DQUERYTYPE_OCCLUSION && data != nullptr && size >= 4)
            std::memcpy(data, &answer_->second, sizeof(uint32_t));
        return answer_->first;
    }

private:
    D3DQUERYTYPE type_;
    std::shared_ptr<std::pair<D3DRESULT, uint32_t>> answer_;
    eDeviceRecord* record_;
    bool ended_ = false;
};

// Names the same depth formats that KnownFormat accepts, so the two together separate colour from
// depth. A depth format added to one list belongs in the other too.
bool IsDepthFormat(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_D15S1: case D3DFMT_D24S8: case D3DFMT_D24X8: case D3DFMT_D16: case D3DFMT_D32:
    case D3DFMT_D24X4S4: case D3DFMT_D16_LOCKABLE:
        return true;
    default:
        return false;
    }
}

}  // namespace

// The caps of a device constructed directly, and of the default adapter's HAL device. A factory
// replaces them with those of its own adapter through SetCaps.
D3DCAPS9 RecorderCaps()
{
    D3DCAPS9 caps;
    caps.DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE;
    caps.TextureFilterCaps = D3DPTFILTERCAPS_MINFLINEAR;
    caps.MaxTextureWidth = 4096;
    caps.MaxTextureHeight = 4096;
    caps.MaxAnisotropy = 16;
    caps.MaxSimultaneousTextures = 16;
    caps.NumSimultaneousRTs = 1;
    caps.MaxUserClipPlanes = 6;
    // SetStreamSource keeps exactly two slots, so raising this number takes more slots there.
    caps.MaxStreams = 2;
    caps.VertexShaderVersion = D3DVS_VERSION(3, 0);
    caps.MaxVertexShaderConst = 256;
    caps.PixelShaderVersion = D3DPS_VERSION(3, 0);
    return caps;
}

std::vector<D3DDISPLAYMODE> StandardModes(D3DFORMAT format)
{
    // EnumAdapterModes walks modes in list order, so this order is what a caller sees.
    static constexpr uint32_t kSizes[][2] = {{640, 480},   {800, 600},   {1024, 768},  {1152, 864}, {1280, 720},
                                             {1280, 800},  {1280, 1024}, {1366, 768},  {1440, 900}, {1600, 900},
                                             {1680, 1050}, {1920, 1080}};
    std::vector<D3DDISPLAYMODE> modes;
    for (const auto& size : kSizes)
        modes.push_back({size[0], size[1], 60, format});
    return modes;
}

// The device.

eRecordingDevice::eRecordingDevice(uint32_t width, uint32_t height)
    : caps_(RecorderCaps()), use_(std::make_shared<eMemoryUse>()),
      queryAnswer_(std::make_shared<std::pair<D3DRESULT, uint32_t>>(S_OK, 0))
{
    // MakeBackBuffer reads these parameters, so they have to be set first.
    parameters_.BackBufferWidth = width;
    parameters_.BackBufferHeight = height;
    parameters_.BackBufferFormat = D3DFMT_X8R8G8B8;
    parameters_.BackBufferCount = 1;
    parameters_.Windowed = 1;
    MakeBackBuffer();
}

eRecordingDevice::~eRecordingDevice()
{
    // Each of the four pointers holds a reference of its own. When the target is still the back
    // buffer, that surface is released twice here, matching its creation and the AddRef in
    // MakeBackBuffer.
    if (target_ != nullptr)
        target_->Release();
    if (depth_ != nullptr)
        depth_->Release();
    backBuffer_->Release();
    if (autoDepth_ != nullptr)
        autoDepth_->Release();
}

void eRecordingDevice::MakeBackBuffer()
{
    // Runs from the constructor, where there is nothing to release yet, and again at each
    // successful Reset. A target or depth surface the program had bound is let go here as well.
    if (target_ != nullptr)
        target_->Release();
    if (depth_ != nullptr)
        depth_->Release();
    if (backBuffer_ != nullptr)
        backBuffer_->Release();
    if (autoDepth_ != nullptr)
        autoDepth_->Release();
    // A size of 0 becomes 1, so there is always a surface to clear and read.
    const uint32_t width = std::max(parameters_.BackBufferWidth, 1u);
    const uint32_t height = std::max(parameters_.BackBufferHeight, 1u);
    // Made directly and not through Made, so the back buffer and its depth surface count neither
    // as creations nor against the texture memory.
    backBuffer_ = new eMemorySurface(width, height, parameters_.BackBufferFormat, D3DUSAGE_RENDERTARGET,
                                     D3DPOOL_DEFAULT);
    autoDepth_ = parameters_.EnableAutoDepthStencil == 0
                     ? nullptr
                     : new eMemorySurface(width, height, parameters_.AutoDepthStencilFormat, D3DUSAGE_DEPTHSTENCIL,
                                          D3DPOOL_DEFAULT);
    target_ = backBuffer_;
    // The target and the back buffer are released separately, so the shared surface needs a second
    // reference. The depth surface below follows the same rule.
    target_->AddRef();
    depth_ = autoDepth_;
    if (depth_ != nullptr)
        depth_->AddRef();
    // Set without an entry in the record, since the program made no SetViewport call.
    viewport_ = {0, 0, width, height, 0.0f, 1.0f};
}

void eRecordingDevice::FailCreations(uint32_t count, D3DRESULT result)
{
    // Creatable counts this down. Only requests that pass their own checks use up a failure, so a
    // refused size or format leaves the count alone.
    failures_ = count;
    failure_ = result;
}

// Writes through the shared pair, so queries that already exist answer with this too.
void eRecordingDevice::SetQueryAnswer(D3DRESULT result, uint32_t samples) { *queryAnswer_ = {result, samples}; }

D3DRESULT eRecordingDevice::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    // Recorded before the outcome is known, so attempts that fail are in the list too.
    record_.resets.push_back(*parameters);
    if (FAILED(resetResult_))
        return resetResult_;
    // A failed Reset returns above this line and leaves parameters, surfaces and the loss as they
    // were. A successful one ends the loss. Render states, samplers and textures are kept through
    // it.
    parameters_ = *parameters;
    MakeBackBuffer();
    cooperative_ = D3D_OK;
    return D3D_OK;
}

D3DRESULT eRecordingDevice::Present()
{
    ++record_.presents;
    // Any state other than D3D_OK is reported as a lost device, whichever level was set. The call
    // is counted either way.
    return cooperative_ == D3D_OK ? D3D_OK : D3DERR_DEVICELOST;
}

D3DRESULT eRecordingDevice::BeginScene()
{
    ++record_.scenesBegun;
    return D3D_OK;
}

D3DRESULT eRecordingDevice::EndScene()
{
    ++record_.scenesEnded;
    return D3D_OK;
}

D3DRESULT eRecordingDevice::EvictManagedResources()
{
    ++record_.evictions;
    return D3D_OK;
}

D3DRESULT eRecordingDevice::GetDeviceCaps(D3DCAPS9* caps)
{
    *caps = caps_;
    return D3D_OK;
}

bool eRecordingDevice::Creatable(D3DPOOL pool, uint64_t bytes, D3DRESULT* result)
{
    // Counted before any outcome, so failed creations are in the number too.
    ++record_.creations;
    // A failure the test asked for comes before the memory check, so it shows its own code even
    // when the memory is full.
    if (failures_ > 0) {
        --failures_;
        *result = failure_;
        return false;
    }
    // Only the default pool is limited. With 100 bytes of memory and 60 used, a request for 40
    // passes, as 100 is not above 100, while one for 41 fails. Nothing is charged here; the share
    // does that when it is built.
    if (pool == D3DPOOL_DEFAULT && use_->used + bytes > memory_) {
        *result = D3DERR_OUTOFVIDEOMEMORY;
        return false;
    }
    *result = D3D_OK;
    return true;
}

// The common path of every Create call: refuse a bad request, then ask Creatable, then run make
// with the share of the memory. Make runs only on success, so its lambda may rely on whatever
// valid has checked.
template <class T, class eMake>
D3DRESULT eRecordingDevice::Made(bool valid, D3DRESULT refusal, D3DPOOL pool, uint64_t bytes, T** made, eMake make)
{
    *made = nullptr;
    // A refused request never reaches Creatable, so it is counted here to keep creations complete.
    if (!valid) {
        ++record_.creations;
        return refusal;
    }
    D3DRESULT result;
    // The share adds its bytes as it is constructed and travels into the resource. For the other
    // pools it is null and the counter stays untouched.
    if (Creatable(pool, bytes, &result))
        *made = make(pool == D3DPOOL_DEFAULT ? std::make_unique<eMemoryShare>(use_, bytes) : nullptr);
    return result;
}

D3DRESULT eRecordingDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                          D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture)
{
    return MadeTexture({}, width, height, levels, usage, format, pool, texture);
}

D3DRESULT eRecordingDevice::CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, D3DFORMAT format,
                                              D3DPOOL pool, IDirect3DTexture9** texture)
{
    // The depth of 1 satisfies the check in MadeTexture; the six faces come from the type.
    return MadeTexture({D3DRTYPE_CUBETEXTURE, 1}, edge, edge, levels, usage, format, pool, texture);
}

D3DRESULT eRecordingDevice::CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                                                uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                                IDirect3DTexture9** texture)
{
    return MadeTexture({D3DRTYPE_VOLUMETEXTURE, depth}, width, height, levels, usage, format, pool, texture);
}

D3DRESULT eRecordingDevice::MadeTexture(eTextureShape shape, uint32_t width, uint32_t height, uint32_t levels,
                                        uint32_t usage, D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture)
{
    const bool volume = shape.type == D3DRTYPE_VOLUMETEXTURE;
    // Cubes and volumes refuse depth formats, and volumes the block-compressed ones too. A flat
    // texture takes any known format. The depth test matters for volumes only, since the other two
    // kinds arrive with 1.
    const bool valid = width > 0 && height > 0 && shape.depth > 0 && KnownFormat(format) &&
                       (!volume || VolumeFormat(format)) &&
                       (shape.type == D3DRTYPE_TEXTURE || !IsDepthFormat(format));
    // Entered before the checks, so a refused request can be seen with the sizes it asked for.
    record_.texturesMade.push_back({shape.type, width, height, shape.depth, levels, format});
    // The bytes are worked out even for a request about to be refused. That is harmless at a size
    // of 0, because VolumeLevelSizes raises each side to 1 before it halves.
    return Made(valid, D3DERR_INVALIDCALL, pool, TextureBytes(shape, format, width, height, levels), texture,
                [&](std::unique_ptr<eMemoryShare> share) {
                    return new eRecordedTexture(shape, width, height, levels, usage, format, pool, std::move(share));
                });
}

D3DRESULT eRecordingDevice::CreateOffscreenPlainSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                                        D3DPOOL pool, IDirect3DSurface9** surface)
{
    return Made(width > 0 && height > 0 && KnownFormat(format), D3DERR_INVALIDCALL, pool,
                FormatBytes(format, width, height), surface, [&](std::unique_ptr<eMemoryShare> share) {
                    // The usage is 0: a plain surface is neither target nor depth.
                    return new eRecordedSurface(width, height, format, 0, pool, std::move(share));
                });
}

D3DRESULT eRecordingDevice::CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format,
                                               D3DMULTISAMPLE_TYPE multiSample, uint32_t, bool,
                                               IDirect3DSurface9** surface)
{
    // Always in the default pool, so always charged. The bytes are those of one sample a texel,
    // whatever the multisampling; the quality and the lockable flag are ignored.
    return Made(width > 0 && height > 0 && KnownFormat(format) && !IsDepthFormat(format), D3DERR_INVALIDCALL,
                D3DPOOL_DEFAULT, FormatBytes(format, width, height), surface, [&](std::unique_ptr<eMemoryShare> share) {
                    return new eRecordedSurface(width, height, format, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT,
                                                std::move(share), multiSample);
                });
}

D3DRESULT eRecordingDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                                      D3DMULTISAMPLE_TYPE multiSample, uint32_t, bool,
                                                      IDirect3DSurface9** surface)
{
    return Made(width > 0 && height > 0 && KnownFormat(format), D3DERR_INVALIDCALL, D3DPOOL_DEFAULT,
                FormatBytes(format, width, height), surface, [&](std::unique_ptr<eMemoryShare> share) {
                    // The multisampling goes into the description only; the memory holds one value
                    // a texel.
                    return new eRecordedSurface(width, height, format, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT,
                                                std::move(share), multiSample);
                });
}

// Buffers, shaders, declarations and queries take no texture memory.

D3DRESULT eRecordingDevice::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t, D3DPOOL pool,
                                               IDirect3DVertexBuffer9** buffer)
{
    // Made is told the managed pool and 0 bytes, so that no buffer is charged or refused for
    // memory. The buffer itself gets the pool the caller named. Failures set by FailCreations
    // still apply.
    return Made(length > 0, D3DERR_INVALIDCALL, D3DPOOL_MANAGED, 0, buffer,
                [&](auto) { return new IDirect3DVertexBuffer9(length, usage, pool); });
}

D3DRESULT eRecordingDevice::CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                              IDirect3DIndexBuffer9** buffer)
{
    // Only 16-bit indices are accepted; another index format is an invalid call.
    return Made(length > 0 && format == D3DFMT_INDEX16, D3DERR_INVALIDCALL, D3DPOOL_MANAGED, 0, buffer,
                [&](auto) { return new IDirect3DIndexBuffer9(length, usage, pool); });
}

std::string RecordedShaderSource(const IDeviceResource* shader)
{
    // The cast of a null pointer gives null, so a null shader, or a resource that is no recorded
    // shader, ends in the empty string.
    if (const auto* vertex = dynamic_cast<const eRecordedShader<IDirect3DVertexShader9>*>(shader))
        return vertex->Source();
    if (const auto* pixel = dynamic_cast<const eRecordedShader<IDirect3DPixelShader9>*>(shader))
        return pixel->Source();
    return {};
}

D3DRESULT eRecordingDevice::CreateVertexShader(const char* source, IDirect3DVertexShader9** shader)
{
    // The null test has to come first, because the shader builds a std::string from the pointer.
    // Nothing compiles the text, so any non-null source is accepted.
    return Made(source != nullptr, D3DERR_INVALIDCALL, D3DPOOL_MANAGED, 0, shader,
                [&](auto) { return new eRecordedShader<IDirect3DVertexShader9>(source); });
}

D3DRESULT eRecordingDevice::CreatePixelShader(const char* source, IDirect3DPixelShader9** shader)
{
    return Made(source != nullptr, D3DERR_INVALIDCALL, D3DPOOL_MANAGED, 0, shader,
                [&](auto) { return new eRecordedShader<IDirect3DPixelShader9>(source); });
}

D3DRESULT eRecordingDevice::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                                    IDirect3DVertexDeclaration9** declaration)
{
    return Made(elements != nullptr, D3DERR_INVALIDCALL, D3DPOOL_MANAGED, 0, declaration, [&](auto) {
        std::vector<D3DVERTEXELEMENT9> list;
        // The array must end with an element of stream 0xFF, as D3DDECL_END gives; without it the
        // walk runs past the end. The marker itself is not kept.
        for (const D3DVERTEXELEMENT9* e = elements; e->Stream != 0xFF; ++e)
            list.push_back(*e);
        return new eRecordedDeclaration(std::move(list));
    });
}

D3DRESULT eRecordingDevice::CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** query)
{
    // Other kinds of query answer D3DERR_NOTAVAILABLE, which a program can take as a sign to do
    // without. The query gets the shared answer and the address of this device's record.
    return Made(type == D3DQUERYTYPE_EVENT || type == D3DQUERYTYPE_OCCLUSION, D3DERR_NOTAVAILABLE, D3DPOOL_MANAGED, 0,
                query, [&](auto) { return new eRecordedQuery(type, queryAnswer_, &record_); });
}

namespace {

// A copy of count items into a list taken from the spares, so that it
// keeps the room it had.
template <class T>
std::vector<T> SpareCopy(std::vector<std::vector<T>>& spares, const T* from, size_t count)
{
    // With no spare left the list starts empty and allocates as usual. The assign reuses the room
    // of a spare when it is large enough, so a program that repeats similar frames soon stops
    // allocating.
    std::vector<T> list;
    if (!spares.empty()) {
        list = std::move(spares.back());
        spares.pop_back();
    }
    list.assign(from, from + count);
    return list;
}

}  // namespace

void eRecordingDevice::ClearRecord()
{
    eDeviceRecord& r = record_;
    // The inner lists must be moved out before the outer ones are cleared, as clearing would
    // destroy them and free their room. Lists that own no memory are left, since they would be
    // useless as spares.
    for (auto* constants : {&r.vertexConstants, &r.pixelConstants})
        for (eDeviceRecord::eShaderConstants& entry : *constants)
            if (entry.values.capacity() != 0)
                spareValues_.push_back(std::move(entry.values));
    for (eDeviceRecord::eDraw& draw : r.draws)
        if (draw.userBytes.capacity() != 0)
            spareBytes_.push_back(std::move(draw.userBytes));
    // Clears each list it is given in turn; a cleared vector keeps its capacity for the next round
    // of calls.
    const auto empty = [](auto&... lists) { (lists.clear(), ...); };
    empty(r.samplerStates, r.renderStates, r.stageStates, r.textures, r.vertexConstants, r.pixelConstants,
          r.primitives, r.draws, r.texts, r.paintTargets, r.clears, r.viewports, r.scissors, r.renderTargets,
          r.depthSurfaces, r.resets, r.issues, r.softwareVertexProcessing, r.clipPlanes);
    // Only the record is emptied. The current states, textures, constants and targets stay, so the
    // getters and later draws still see them.
    r.scenesBegun = r.scenesEnded = r.presents = r.evictions = r.creations = 0;
}

void eRecordingDevice::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    // Kept twice: the map holds the latest value for GetRenderState, the record each call in
    // order, repeated values included.
    renderStates_[state] = value;
    record_.renderStates.push_back({state, value});
}

uint32_t eRecordingDevice::GetRenderState(D3DRENDERSTATETYPE state) const
{
    const auto found = renderStates_.find(state);
    // A state never set reads as 0, not as Direct3D's default for it.
    return found == renderStates_.end() ? 0 : found->second;
}

void eRecordingDevice::SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state, uint32_t value)
{
    // Keyed by stage and state together, so the same state on two stages stays apart.
    samplerStates_[{stage, state}] = value;
    record_.samplerStates.push_back({stage, state, value});
}

uint32_t eRecordingDevice::GetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state) const
{
    const auto found = samplerStates_.find({stage, state});
    // As with render states, 0 stands for a sampler state nobody has set.
    return found == samplerStates_.end() ? 0 : found->second;
}

void eRecordingDevice::SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state, uint32_t value)
{
    // Recorded only; no current value is kept.
    record_.stageStates.push_back({stage, state, value});
}

void eRecordingDevice::SetTexture(uint32_t stage, const IDirect3DTexture9* texture)
{
    // The pointer is stored without a reference, so the device does not keep the texture alive.
    // Whoever follows the pointer, from here or from the record, must hold the texture.
    textures_[stage] = texture;
    record_.textures.push_back({stage, texture});
}

const IDirect3DTexture9* eRecordingDevice::GetTexture(uint32_t stage) const
{
    const auto found = textures_.find(stage);
    // Null both for a stage never set and for one set to null.
    return found == textures_.end() ? nullptr : found->second;
}

void eRecordingDevice::SetStreamSource(uint32_t stream, const IDirect3DVertexBuffer9* buffer, uint32_t,
                                       uint32_t stride)
{
    // Two slots serve all streams: 0 has the first, and any other number goes to the second.
    eStream& slot = streams_[stream == 0 ? 0 : 1];
    slot.buffer = buffer;
    // An unbound stream reads as stride 0, whatever the caller passed along with the null buffer.
    slot.stride = buffer == nullptr ? 0 : stride;
}

void eRecordingDevice::SetVertexShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count)
{
    // A register is four floats. The state holds registers 0 to 255 and the rest are skipped: 4
    // registers from 254 on store 254 and 255, while the record below still gets all 16 floats.
    for (uint32_t i = 0; i < count && firstRegister + i < 256; ++i)
        std::memcpy(vertexConstants_[firstRegister + i], data + 4 * size_t{i}, 4 * sizeof(float));
    record_.vertexConstants.push_back({firstRegister, SpareCopy(spareValues_, data, 4 * size_t{count})});
}

void eRecordingDevice::SetPixelShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count)
{
    // The same with 32 registers for the pixel stage: 4 registers from 30 on store 30 and 31, and
    // the record keeps them all.
    for (uint32_t i = 0; i < count && firstRegister + i < 32; ++i)
        std::memcpy(pixelConstants_[firstRegister + i], data + 4 * size_t{i}, 4 * sizeof(float));
    record_.pixelConstants.push_back({firstRegister, SpareCopy(spareValues_, data, 4 * size_t{count})});
}

void eRecordingDevice::SetSoftwareVertexProcessing(bool software)
{
    record_.softwareVertexProcessing.push_back(software);
}

void eRecordingDevice::SetClipPlane(uint32_t index, const float* plane)
{
    // The four numbers are copied, so the caller may reuse its array at once.
    eDeviceRecord::eClipPlane call{index, {plane[0], plane[1], plane[2], plane[3]}};
    record_.clipPlanes.push_back(call);
    // A plane past the caps is recorded as told but holds no state.
    if (index < kClipPlanes)
        std::copy(plane, plane + 4, clipPlanes_[index]);
}

D3DRESULT eRecordingDevice::SetRenderTarget(uint32_t index, IDirect3DSurface9* target)
{
    // There is a single target and it can't be unbound. A refused call leaves no trace in the
    // record.
    if (index != 0 || target == nullptr)
        return D3DERR_INVALIDCALL;
    record_.renderTargets.push_back(target);
    // The new target gains its reference before the old one loses its own. When both are the same
    // surface, the reverse order could destroy it in between.
    target->AddRef();
    target_->Release();
    target_ = target;
    // A new target resets the viewport to its full size, as Direct3D 9 does, so a program that
    // wants another viewport has to set it afterwards. This change does not appear in the recorded
    // viewports.
    D3DSURFACE_DESC desc;
    target->GetDesc(&desc);
    viewport_ = {0, 0, desc.Width, desc.Height, 0.0f, 1.0f};
    return D3D_OK;
}

D3DRESULT eRecordingDevice::SetDepthStencilSurface(IDirect3DSurface9* depth)
{
    // Null is a valid value here and unbinds the depth surface. As in SetRenderTarget, AddRef
    // comes before Release in case both are the same surface.
    record_.depthSurfaces.push_back(depth);
    if (depth != nullptr)
        depth->AddRef();
    if (depth_ != nullptr)
        depth_->Release();
    depth_ = depth;
    return D3D_OK;
}

D3DRESULT eRecordingDevice::GetRenderTarget(uint32_t index, IDirect3DSurface9** target)
{
    // The caller gets a reference to release. Other indices answer D3DERR_NOTFOUND with a null
    // pointer.
    return HandOut(index == 0 ? target_ : nullptr, target, D3DERR_NOTFOUND);
}

D3DRESULT eRecordingDevice::GetBackBuffer(uint32_t swapChain, uint32_t index, IDirect3DSurface9** buffer)
{
    // There is one swap chain with one back buffer, whatever BackBufferCount says.
    return HandOut(swapChain == 0 && index == 0 ? backBuffer_ : nullptr, buffer, D3DERR_INVALIDCALL);
}

D3DRESULT eRecordingDevice::GetDepthStencilSurface(IDirect3DSurface9** depth)
{
    return HandOut(depth_, depth, D3DERR_NOTFOUND);
}

void eRecordingDevice::SetViewport(const D3DVIEWPORT9* viewport)
{
    // Stored unclipped; Clear cuts it to the surface when it uses it.
    viewport_ = *viewport;
    record_.viewports.push_back(*viewport);
}

void eRecordingDevice::SetScissorRect(const RECT* rect) { record_.scissors.push_back(*rect); }

D3DRESULT eRecordingDevice::Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR color, float z,
                                  uint32_t stencil)
{
    // The rectangles are recorded as passed, before any clipping. With a null pointer the range is
    // empty, so a count given beside it is not followed.
    record_.clears.push_back({std::vector<D3DRECT>(rects, rects + (rects == nullptr ? 0 : count)), flags, color, z,
                              stencil});
    // Only colour reaches memory, and only on a target that is a memory surface. Depth and stencil
    // clears exist in the record alone.
    auto* target = dynamic_cast<eMemorySurface*>(target_);
    if ((flags & D3DCLEAR_TARGET) == 0 || target == nullptr)
        return D3D_OK;
    const D3DSURFACE_DESC& desc = target->Desc();
    const D3DRECT whole{int32_t(viewport_.X), int32_t(viewport_.Y), int32_t(viewport_.X + viewport_.Width),
                        int32_t(viewport_.Y + viewport_.Height)};
    const uint32_t areas = rects == nullptr || count == 0 ? 1 : count;
    // Packed once for the target's format, as every area gets the same colour.
    const uint32_t texel = PackTexel(desc.Format, color);
    for (uint32_t a = 0; a < areas; ++a) {
        // Without rectangles one pass clears the viewport. When that covers the whole surface,
        // Fill only notes the colour and writes nothing yet.
        D3DRECT r = rects == nullptr || count == 0 ? whole : rects[a];
        // Within the viewport and the surface.
        r.x1 = std::max({r.x1, whole.x1, 0});
        r.y1 = std::max({r.y1, whole.y1, 0});
        r.x2 = std::min({r.x2, whole.x2, int32_t(desc.Width)});
        r.y2 = std::min({r.y2, whole.y2, int32_t(desc.Height)});
        // A rectangle outside the viewport comes out inverted: 120 to 150 against a viewport of 0
        // to 100 gives x1 = 120 and x2 = 100. FillRows writes nothing for it.
        target->Fill(texel, r);
    }
    return D3D_OK;
}

D3DRESULT eRecordingDevice::StretchRect(IDirect3DSurface9* source, const RECT* sourceRect,
                                        IDirect3DSurface9* destination, const RECT* destinationRect,
                                        D3DTEXTUREFILTERTYPE)
{
    auto* from = dynamic_cast<eMemorySurface*>(source);
    auto* to = dynamic_cast<eMemorySurface*>(destination);
    if (from == nullptr || to == nullptr)
        return D3DERR_INVALIDCALL;
    // A null rectangle means the whole surface, on either side.
    const RECT s = sourceRect != nullptr ? *sourceRect
                                         : RECT{0, 0, int32_t(from->Desc().Width), int32_t(from->Desc().Height)};
    const RECT d = destinationRect != nullptr ? *destinationRect
                                              : RECT{0, 0, int32_t(to->Desc().Width), int32_t(to->Desc().Height)};
    const int32_t sw = s.right - s.left, sh = s.bottom - s.top, dw = d.right - d.left, dh = d.bottom - d.top;
    // Rectangles are not clipped. An empty or inverted one, or one that reaches past its surface,
    // refuses the whole copy, so the loops below can index without checks.
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || s.left < 0 || s.top < 0 || d.left < 0 || d.top < 0 ||
        s.right > int32_t(from->Desc().Width) || s.bottom > int32_t(from->Desc().Height) ||
        d.right > int32_t(to->Desc().Width) || d.bottom > int32_t(to->Desc().Height))
        return D3DERR_INVALIDCALL;
    // Each target texel takes the nearest source texel, converted when the
    // formats differ.
    const D3DFORMAT inFormat = from->Desc().Format, outFormat = to->Desc().Format;
    // Texels carries out a pending fill on each surface first, so the copy sees the latest clear
    // and a later read can't lay an old fill over the result.
    const auto* in = reinterpret_cast<const uint8_t*>(from->Texels());
    auto* out = reinterpret_cast<uint8_t*>(to->Texels());
    const uint32_t inBytes = TexelBytes(inFormat), outBytes = TexelBytes(outFormat);
    for (int32_t y = 0; y < dh; ++y)
        for (int32_t x = 0; x < dw; ++x) {
            uint32_t argb;
            // The integer division picks the source texel. Stretching 2 texels to 4 reads columns
            // 0, 0, 1, 1; shrinking 4 to 2 reads 0 and 2. The filter argument plays no part.
            ReadTexelRow(inFormat,
                         in + size_t(s.top + y * sh / dh) * size_t(from->Pitch()) +
                             size_t(s.left + x * sw / dw) * inBytes,
                         1, &argb);
            // Every texel passes through ARGB, even between equal formats, which lets one loop
            // serve all the pairs of formats the row functions handle.
            WriteTexelRow(outFormat, &argb, 1,
                          out + size_t(d.top + y) * size_t(to->Pitch()) + size_t(d.left + x) * outBytes);
        }
    return D3D_OK;
}

D3DRESULT eRecordingDevice::GetRenderTargetData(IDirect3DSurface9* target, IDirect3DSurface9* destination)
{
    auto* from = dynamic_cast<eMemorySurface*>(target);
    auto* to = dynamic_cast<eMemorySurface*>(destination);
    // The sizes must agree, as nothing is scaled here; the formats may differ and are converted.
    if (from == nullptr || to == nullptr || from->Desc().Width != to->Desc().Width ||
        from->Desc().Height != to->Desc().Height)
        return D3DERR_INVALIDCALL;
    // Checked after the arguments, so a bad call is reported as such even on a lost device. On a
    // loss the destination keeps its texels.
    if (cooperative_ != D3D_OK)
        return D3DERR_DEVICELOST;
    // Each surface brings its own pitch, since the rows differ in length when the formats do.
    ConvertTexels(from->Desc().Format, reinterpret_cast<const uint8_t*>(from->Texels()), from->Pitch(),
                  to->Desc().Format, reinterpret_cast<uint8_t*>(to->Texels()), to->Pitch(), from->Desc().Width,
                  from->Desc().Height);
    return D3D_OK;
}

D3DRESULT eRecordingDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                                 uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount)
{
    // The entry is a snapshot of the state at this draw, so later Set calls don't alter it.
    // Shaders, buffers, texture and declaration are plain pointers without references. Of the
    // textures only the one of stage 0 is noted.
    record_.primitives.push_back({type, baseVertex, vertexCount, startIndex, primitiveCount, vertexShader_,
                                  pixelShader_, paintTargets_, minIndex, streams_[0].buffer, streams_[0].stride,
                                  indices_, vertexFormat_, GetTexture(0), declaration_, streams_[1].buffer,
                                  streams_[1].stride});
    return D3D_OK;
}

D3DRESULT eRecordingDevice::DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount)
{
    // Takes stream 0 alone; the empty list is the place of the vertices that DrawPrimitiveUP
    // copies.
    record_.draws.push_back({type, startVertex, primitiveCount, streams_[0].stride, {}, streams_[0].buffer});
    return D3D_OK;
}

D3DRESULT eRecordingDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                                            uint32_t stride)
{
    const auto* bytes = static_cast<const uint8_t*>(vertices);
    // Widened before the multiplication. Two triangles of a list have 6 vertices, which at a
    // stride of 20 makes 120 bytes to copy.
    const size_t length = size_t{PrimitiveVertexCount(type, primitiveCount)} * stride;
    // The vertices are copied because the caller may reuse its memory as soon as the call returns.
    // The null buffer tells this entry from one of DrawPrimitive with a bound stream.
    record_.draws.push_back({type, 0, primitiveCount, stride, SpareCopy(spareBytes_, bytes, length), nullptr});
    return D3D_OK;
}

void eRecordingDevice::SetPaintTargets(uint32_t targets)
{
    // Stays in force until the next call, and DrawIndexedPrimitive puts it into each of its
    // entries.
    paintTargets_ = targets;
    record_.paintTargets.push_back(targets);
}

// The factory.

eRecordingFactory::eRecordingFactory()
{
    // By default the machine has one adapter, with a HAL device and no other type.
    eAdapter adapter;
    std::strcpy(adapter.identifier.Description, "Recording adapter");
    std::strcpy(adapter.identifier.Driver, "recorder");
    adapter.desktop = {1024, 768, 60, D3DFMT_X8R8G8B8};
    // The 16-bit modes come first, then the same twelve sizes in 32 bits, 24 modes in all.
    adapter.modes = StandardModes(D3DFMT_R5G6B5);
    for (const D3DDISPLAYMODE& mode : StandardModes(D3DFMT_X8R8G8B8))
        adapter.modes.push_back(mode);
    adapter.devices[D3DDEVTYPE_HAL] = RecorderCaps();
    adapter.displayFormats = {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5};
    adapter.depthFormats = {D3DFMT_D24S8, D3DFMT_D24X8, D3DFMT_D16};
    adapters_.push_back(adapter);
}

eRecordingFactory::~eRecordingFactory() = default;

const eRecordingFactory::eAdapter* eRecordingFactory::Find(uint32_t adapter, D3DDEVTYPE type) const
{
    // Null means either no such adapter or an adapter without that device type; callers don't tell
    // the two apart. The pointer leads into adapters_, so it must not be kept across a change to
    // that list.
    if (adapter >= adapters_.size() || adapters_[adapter].devices.count(type) == 0)
        return nullptr;
    return &adapters_[adapter];
}

D3DRESULT eRecordingFactory::GetAdapterIdentifier(uint32_t adapter, uint32_t, D3DADAPTER_IDENTIFIER9* identifier)
{
    if (adapter >= adapters_.size())
        return D3DERR_INVALIDCALL;
    *identifier = adapters_[adapter].identifier;
    return D3D_OK;
}

D3DRESULT eRecordingFactory::GetAdapterDisplayMode(uint32_t adapter, D3DDISPLAYMODE* mode)
{
    if (adapter >= adapters_.size())
        return D3DERR_INVALIDCALL;
    *mode = adapters_[adapter].desktop;
    return D3D_OK;
}

uint32_t eRecordingFactory::GetDisplayRefreshRate(uint32_t adapter)
{
    // An unknown adapter answers 0, the same as the default rate.
    return adapter < adapters_.size() ? adapters_[adapter].displayRefresh : 0;
}

uint32_t eRecordingFactory::GetAdapterModeCount(uint32_t adapter, D3DFORMAT format)
{
    if (adapter >= adapters_.size())
        return 0;
    const auto& modes = adapters_[adapter].modes;
    // Indices below this count are the ones EnumAdapterModes accepts for the format.
    return static_cast<uint32_t>(
        std::count_if(modes.begin(), modes.end(), [&](const D3DDISPLAYMODE& m) { return m.Format == format; }));
}

D3DRESULT eRecordingFactory::EnumAdapterModes(uint32_t adapter, D3DFORMAT format, uint32_t index,
                                              D3DDISPLAYMODE* mode)
{
    if (adapter >= adapters_.size())
        return D3DERR_INVALIDCALL;
    // The index goes down only on modes of the wanted format, because the format test stands
    // first. With the default adapter, X8R8G8B8 at index 0 passes over twelve 16-bit modes and
    // gives 640 x 480; index 12 runs out of modes and fails.
    for (const D3DDISPLAYMODE& m : adapters_[adapter].modes)
        if (m.Format == format && index-- == 0) {
            *mode = m;
            return D3D_OK;
        }
    return D3DERR_INVALIDCALL;
}

D3DRESULT eRecordingFactory::CheckDeviceType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT displayFormat,
                                             D3DFORMAT backBufferFormat, bool)
{
    const eAdapter* found = Find(adapter, type);
    if (found == nullptr)
        return D3DERR_NOTAVAILABLE;
    const auto& formats = found->displayFormats;
    const bool shown = std::find(formats.begin(), formats.end(), displayFormat) != formats.end();
    // The back buffer must have the display's format or be A8R8G8B8. On an R5G6B5 display,
    // A8R8G8B8 passes and X8R8G8B8 does not. Windowed or full screen makes no difference.
    return shown && (backBufferFormat == displayFormat || backBufferFormat == D3DFMT_A8R8G8B8) ? D3D_OK
                                                                                               : D3DERR_NOTAVAILABLE;
}

D3DRESULT eRecordingFactory::GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps)
{
    // Find has made sure the type is in the map, so the at() below can't throw.
    const eAdapter* found = Find(adapter, type);
    if (found == nullptr)
        return D3DERR_NOTAVAILABLE;
    *caps = found->devices.at(type);
    return D3D_OK;
}

D3DRESULT eRecordingFactory::CheckDeviceFormat(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT, uint32_t usage,
                                               D3DRESOURCETYPE, D3DFORMAT format)
{
    const eAdapter* found = Find(adapter, type);
    if (found == nullptr)
        return D3DERR_NOTAVAILABLE;
    // With the depth usage the adapter's own list decides, so a test can take a depth format away.
    // The kind of resource and the adapter's format are not looked at.
    if ((usage & D3DUSAGE_DEPTHSTENCIL) != 0) {
        const auto& depths = found->depthFormats;
        return std::find(depths.begin(), depths.end(), format) != depths.end() ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    // A depth format asked for without the depth usage is refused, even one the adapter lists.
    return KnownFormat(format) && !IsDepthFormat(format) ? D3D_OK : D3DERR_NOTAVAILABLE;
}

D3DRESULT eRecordingFactory::CheckDepthStencilMatch(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT, D3DFORMAT,
                                                    D3DFORMAT depthFormat)
{
    const eAdapter* found = Find(adapter, type);
    if (found == nullptr)
        return D3DERR_NOTAVAILABLE;
    // Only the depth format counts; the adapter and target formats are ignored, so a listed one
    // matches every target.
    const auto& depths = found->depthFormats;
    return std::find(depths.begin(), depths.end(), depthFormat) != depths.end() ? D3D_OK : D3DERR_NOTAVAILABLE;
}

D3DRESULT eRecordingFactory::CheckDeviceMultiSampleType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT, bool,
                                                        D3DMULTISAMPLE_TYPE multiSample, uint32_t* levels)
{
    const eAdapter* found = Find(adapter, type);
    if (found == nullptr)
        return D3DERR_NOTAVAILABLE;
    // Drawing without multisampling is possible on any device found, with one quality level, and
    // needs no entry in the map.
    if (multiSample == D3DMULTISAMPLE_NONE) {
        if (levels != nullptr)
            *levels = 1;
        return D3D_OK;
    }
    const auto level = found->multiSamples.find(multiSample);
    if (level == found->multiSamples.end())
        return D3DERR_NOTAVAILABLE;
    // Written on success only; after a refusal the caller's number is unchanged.
    if (levels != nullptr)
        *levels = level->second;
    return D3D_OK;
}

D3DRESULT eRecordingFactory::CreateDevice(uint32_t adapter, D3DDEVTYPE type, eWindow* window,
                                          uint32_t behaviourFlags, D3DPRESENT_PARAMETERS* parameters,
                                          IDirect3DDevice9** device)
{
    *device = nullptr;
    // Recorded before the checks, with the parameters copied, so refused attempts can be examined
    // too.
    creations_.push_back({adapter, type, window, behaviourFlags, *parameters});
    const eAdapter* found = Find(adapter, type);
    if (found == nullptr)
        return D3DERR_NOTAVAILABLE;
    // The result a test has set comes after the adapter check, so an unknown adapter is still
    // reported as not available.
    if (FAILED(createResult_))
        return createResult_;
    // The constructor takes the size only; the formats and the automatic depth surface come with
    // the Reset below.
    auto* made = new eRecordingDevice(parameters->BackBufferWidth, parameters->BackBufferHeight);
    made->SetCaps(found->devices.at(type));
    made->SetAvailableTextureMem(memory_);
    // Reset gets a copy, since it takes a pointer it could write through, and the caller's
    // parameters are to stay unchanged.
    D3DPRESENT_PARAMETERS first = *parameters;
    made->Reset(&first);
    // Has to follow the Reset, whose entry would otherwise be the first thing a test finds in the
    // record of a new device.
    made->ClearRecord();
    *device = made;
    return D3D_OK;
}

}  // namespace xPlatform
