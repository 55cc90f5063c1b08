/*
 * Wraps a device so that the calls made on it can be kept and sent again. eDeviceTee writes a call
 * into its eDeviceCalls list while recording is on and passes it to the inner device either way.
 * Plain numbers go into an eCall, pointed-to data is copied into a byte store and found by offset,
 * and resources are named by address. Replay turns each record back into its call, so a method of
 * the tee and its case in Replay must agree on what every field holds. eTeeFactory puts a tee over
 * the devices of the GL factory, and AddTeeBackEnd makes that factory available by name.
 */
#include "bench/game_demo_tee.h"

#include <bit>
#include <cstring>

#include "platform/render_factory.h"

namespace xBench {

namespace {

// Resources are named by their address; the list keeps them as numbers.
uintptr_t Handle(const void* resource) { return reinterpret_cast<uintptr_t>(resource); }
// T must be the type whose pointer was given to Handle. The address passes through void, so a cast
// to a base or derived class here would not adjust it.
template <class T>
T* Resource(uintptr_t handle)
{
    return reinterpret_cast<T*>(handle);
}

}  // namespace

// ---- The list -------------------------------------------------------------

eDeviceCalls::~eDeviceCalls() { Clear(); }

// The three vectors are emptied together because the calls hold offsets into bytes_ and addresses
// that held_ keeps alive. Clearing an empty list does nothing, so the destructor may follow an
// explicit Clear.
void eDeviceCalls::Clear()
{
    calls_.clear();
    bytes_.clear();
    // One Release answers each Hold: a texture bound three times in a recording stands here three
    // times and is released three times.
    for (IDeviceResource* resource : held_)
        resource->Release();
    held_.clear();
}

size_t eDeviceCalls::Draws() const
{
    size_t draws = 0;
    // Indexed draws, plain draws and draws from the caller's memory count; clears, stretches and
    // presents do not. Two drawIndexed, one drawUser and one clear give 3. The list is walked on
    // every call.
    for (const eCall& call : calls_)
        draws += call.op == eOp::drawIndexed || call.op == eOp::draw || call.op == eOp::drawUser ? 1 : 0;
    return draws;
}

// The bytes are copied because the caller may change or free them before a replay. The result is
// an offset and not a pointer, since a later resize can move the whole store.
uint32_t eDeviceCalls::Keep(const void* bytes, size_t size)
{
    // The store's size is a multiple of 8 before and after each call: 12 bytes kept at offset 0
    // take (12 + 7) & ~7 = 16, so the next run begins at 16. Offsets have 32 bits, so the store
    // has to stay below 4 GiB.
    const auto at = static_cast<uint32_t>(bytes_.size());
    // Floats and rectangles are read back in place: each run starts aligned.
    bytes_.resize(at + ((size + 7) & ~size_t(7)));
    // An empty run may come with a null pointer, which memcpy must not be given. It takes no room,
    // so its offset is also that of the next run and must not be read through.
    if (size != 0)
        std::memcpy(bytes_.data() + at, bytes, size);
    return at;
}

// Makes no search for duplicates: every recorded binding adds its own reference, which keeps Clear
// a plain walk over the list.
void eDeviceCalls::Hold(const IDeviceResource* resource)
{
    // Binding null is an ordinary call that unbinds. It is still recorded, with handle 0, but
    // there is nothing to hold.
    if (resource == nullptr)
        return;
    // The reference is the list's own; the resource is not changed.
    auto* held = const_cast<IDeviceResource*>(resource);
    held->AddRef();
    held_.push_back(held);
}

// Leaves the list as it was, so it can be replayed many times. The list has only what was set
// after the recording began; any state set earlier is taken as the device has it at the time of
// the replay. Results of the calls are dropped. The device should be the inner one: a tee that is
// still recording would append to the very list being walked.
void eDeviceCalls::Replay(IDirect3DDevice9& device) const
{
    for (const eCall& call : calls_) {
        // The fields a to e mean something different for each kind of call. There is no default,
        // so a new eOp without a case here would be recorded and then passed over in silence.
        switch (call.op) {
        case eOp::renderState:
            device.SetRenderState(D3DRENDERSTATETYPE(call.a), call.b);
            break;
        case eOp::samplerState:
            device.SetSamplerState(call.a, D3DSAMPLERSTATETYPE(call.b), call.c);
            break;
        case eOp::stageState:
            device.SetTextureStageState(call.a, D3DTEXTURESTAGESTATETYPE(call.b), call.c);
            break;
        // Here and in the other bindings, handle 0 becomes a null pointer again and so repeats an
        // unbinding.
        case eOp::texture:
            device.SetTexture(call.a, Resource<const IDirect3DTexture9>(call.handle));
            break;
        case eOp::stream:
            device.SetStreamSource(call.a, Resource<const IDirect3DVertexBuffer9>(call.handle), call.b, call.c);
            break;
        case eOp::indices:
            device.SetIndices(Resource<const IDirect3DIndexBuffer9>(call.handle));
            break;
        case eOp::declaration:
            device.SetVertexDeclaration(Resource<const IDirect3DVertexDeclaration9>(call.handle));
            break;
        case eOp::vertexFormat:
            device.SetFVF(call.a);
            break;
        case eOp::vertexShader:
            device.SetVertexShader(call.handle);
            break;
        case eOp::pixelShader:
            device.SetPixelShader(call.handle);
            break;
        case eOp::vertexConstants:
            device.SetVertexShaderConstantF(call.a, static_cast<const float*>(Bytes(call.at)), call.b);
            break;
        case eOp::pixelConstants:
            device.SetPixelShaderConstantF(call.a, static_cast<const float*>(Bytes(call.at)), call.b);
            break;
        case eOp::softwareVertexProcessing:
            device.SetSoftwareVertexProcessing(call.a != 0);
            break;
        case eOp::clipPlane:
            device.SetClipPlane(call.a, static_cast<const float*>(Bytes(call.at)));
            break;
        case eOp::renderTarget:
            device.SetRenderTarget(call.a, Resource<IDirect3DSurface9>(call.handle));
            break;
        case eOp::depthSurface:
            device.SetDepthStencilSurface(Resource<IDirect3DSurface9>(call.handle));
            break;
        case eOp::viewport:
            device.SetViewport(static_cast<const D3DVIEWPORT9*>(Bytes(call.at)));
            break;
        // The size tells a null rectangle from a real one; the offset could not, as 0 is a valid
        // place in the store.
        case eOp::scissor:
            device.SetScissorRect(call.size != 0 ? static_cast<const RECT*>(Bytes(call.at)) : nullptr);
            break;
        case eOp::clear:
            // The count in a also decides the pointer: with 0 the device gets null, and the offset
            // is not used. The depth value comes back from its bits in d.
            device.Clear(call.a, call.a != 0 ? static_cast<const D3DRECT*>(Bytes(call.at)) : nullptr, call.b,
                         D3DCOLOR(call.c), std::bit_cast<float>(call.d), call.e);
            break;
        case eOp::stretchRect: {
            // The two rectangles lie one after the other; a null one is
            // marked by its bit in b.
            const auto* rects = static_cast<const RECT*>(Bytes(call.at));
            // With b = 2 only the destination rectangle was given: the source gets null and the
            // destination gets rects[1], the second slot, whether or not the first was filled.
            device.StretchRect(Resource<IDirect3DSurface9>(call.handle), (call.b & 1) != 0 ? &rects[0] : nullptr,
                               Resource<IDirect3DSurface9>(call.second), (call.b & 2) != 0 ? &rects[1] : nullptr,
                               D3DTEXTUREFILTERTYPE(call.a));
            break;
        }
        case eOp::drawIndexed:
            // The base vertex returns to its signed type here, and the primitive count is read
            // from handle, where DrawIndexedPrimitive put it for want of a sixth number.
            device.DrawIndexedPrimitive(D3DPRIMITIVETYPE(call.a), int32_t(call.b), call.c, call.d, call.e,
                                        uint32_t(call.handle));
            break;
        case eOp::draw:
            device.DrawPrimitive(D3DPRIMITIVETYPE(call.a), call.b, call.c);
            break;
        case eOp::drawUser:
            device.DrawPrimitiveUP(D3DPRIMITIVETYPE(call.a), call.b, Bytes(call.at), call.c);
            break;
        case eOp::beginScene:
            device.BeginScene();
            break;
        case eOp::endScene:
            device.EndScene();
            break;
        case eOp::present:
            device.Present();
            break;
        case eOp::paintTargets:
            device.SetPaintTargets(call.a);
            break;
        }
    }
}

// ---- The tee --------------------------------------------------------------

eDeviceTee::eDeviceTee(IDirect3DDevice9* inner) : inner_(inner) { inner_->AddRef(); }

// The list lets its resources go first, while the tee still holds the device. Left to the member's
// own destructor, that would happen after the body, when the device may already be gone.
eDeviceTee::~eDeviceTee()
{
    calls_.Clear();
    inner_->Release();
}

// Starting always begins an empty list and a zero count, even when a recording is already running.
// Stopping changes neither, so Calls and MadeWhileRecording can be read until the next start or
// the tee's end.
void eDeviceTee::Record(bool on)
{
    if (on) {
        calls_.Clear();
        made_ = 0;
    }
    recording_ = on;
}

// As in the other recorded calls, the note is made before the call goes on and does not depend on
// its result: a call the inner device refuses is in the list too. The caller sees the inner
// device's own answer.
D3DRESULT eDeviceTee::Present()
{
    Note({eOp::present});
    return inner_->Present();
}

D3DRESULT eDeviceTee::BeginScene()
{
    Note({eOp::beginScene});
    return inner_->BeginScene();
}

D3DRESULT eDeviceTee::EndScene()
{
    Note({eOp::endScene});
    return inner_->EndScene();
}

// Creations are counted by Made but not put in the list. The resource handed out is the inner
// device's own, with no wrapper, which is why its address can later be given straight to that
// device in a replay.
D3DRESULT eDeviceTee::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                    D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture)
{
    return Made(inner_->CreateTexture(width, height, levels, usage, format, pool, texture));
}

D3DRESULT eDeviceTee::CreateCubeTexture(uint32_t edge, uint32_t levels, uint32_t usage, D3DFORMAT format,
                                        D3DPOOL pool, IDirect3DTexture9** texture)
{
    return Made(inner_->CreateCubeTexture(edge, levels, usage, format, pool, texture));
}

D3DRESULT eDeviceTee::CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                                          uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                          IDirect3DTexture9** texture)
{
    return Made(inner_->CreateVolumeTexture(width, height, depth, levels, usage, format, pool, texture));
}

D3DRESULT eDeviceTee::CreateOffscreenPlainSurface(uint32_t width, uint32_t height, D3DFORMAT format, D3DPOOL pool,
                                                  IDirect3DSurface9** surface)
{
    return Made(inner_->CreateOffscreenPlainSurface(width, height, format, pool, surface));
}

D3DRESULT eDeviceTee::CreateRenderTarget(uint32_t width, uint32_t height, D3DFORMAT format,
                                         D3DMULTISAMPLE_TYPE multiSample, uint32_t quality, bool lockable,
                                         IDirect3DSurface9** surface)
{
    return Made(inner_->CreateRenderTarget(width, height, format, multiSample, quality, lockable, surface));
}

D3DRESULT eDeviceTee::CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format,
                                                D3DMULTISAMPLE_TYPE multiSample, uint32_t quality, bool discard,
                                                IDirect3DSurface9** surface)
{
    return Made(inner_->CreateDepthStencilSurface(width, height, format, multiSample, quality, discard, surface));
}

D3DRESULT eDeviceTee::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                                         IDirect3DVertexBuffer9** buffer)
{
    return Made(inner_->CreateVertexBuffer(length, usage, fvf, pool, buffer));
}

D3DRESULT eDeviceTee::CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                        IDirect3DIndexBuffer9** buffer)
{
    return Made(inner_->CreateIndexBuffer(length, usage, format, pool, buffer));
}

D3DRESULT eDeviceTee::CreateVertexShader(const char* source, IDirect3DVertexShader9** shader)
{
    return Made(inner_->CreateVertexShader(source, shader));
}

D3DRESULT eDeviceTee::CreatePixelShader(const char* source, IDirect3DPixelShader9** shader)
{
    return Made(inner_->CreatePixelShader(source, shader));
}

D3DRESULT eDeviceTee::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                              IDirect3DVertexDeclaration9** declaration)
{
    return Made(inner_->CreateVertexDeclaration(elements, declaration));
}

D3DRESULT eDeviceTee::CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** query)
{
    return Made(inner_->CreateQuery(type, query));
}

// The braces fill the record in the order of its fields: op, then a, then b. A change in the order
// of eCall's fields would silently shift the numbers in every call written this way.
void eDeviceTee::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    Note({eOp::renderState, uint32_t(state), value});
    inner_->SetRenderState(state, value);
}

void eDeviceTee::SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE state, uint32_t value)
{
    Note({eOp::samplerState, stage, uint32_t(state), value});
    inner_->SetSamplerState(stage, state, value);
}

void eDeviceTee::SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state, uint32_t value)
{
    Note({eOp::stageState, stage, uint32_t(state), value});
    inner_->SetTextureStageState(stage, state, value);
}

// Note alone would not do here, as the texture needs a reference as well as a record. Both are
// made only while recording, so an idle tee adds no references.
void eDeviceTee::SetTexture(uint32_t stage, const IDirect3DTexture9* texture)
{
    if (recording_) {
        calls_.Hold(texture);
        calls_.Add({.op = eOp::texture, .a = stage, .handle = Handle(texture)});
    }
    inner_->SetTexture(stage, texture);
}

// Only the binding is recorded, with the offset in b and the stride in c; the vertices stay in the
// buffer.
void eDeviceTee::SetStreamSource(uint32_t stream, const IDirect3DVertexBuffer9* buffer, uint32_t offset,
                                 uint32_t stride)
{
    if (recording_) {
        calls_.Hold(buffer);
        calls_.Add({.op = eOp::stream, .a = stream, .b = offset, .c = stride, .handle = Handle(buffer)});
    }
    inner_->SetStreamSource(stream, buffer, offset, stride);
}

void eDeviceTee::SetIndices(const IDirect3DIndexBuffer9* buffer)
{
    if (recording_) {
        calls_.Hold(buffer);
        calls_.Add({.op = eOp::indices, .handle = Handle(buffer)});
    }
    inner_->SetIndices(buffer);
}

void eDeviceTee::SetVertexDeclaration(const IDirect3DVertexDeclaration9* declaration)
{
    if (recording_) {
        calls_.Hold(declaration);
        calls_.Add({.op = eOp::declaration, .handle = Handle(declaration)});
    }
    inner_->SetVertexDeclaration(declaration);
}

void eDeviceTee::SetFVF(uint32_t format)
{
    Note({eOp::vertexFormat, format});
    inner_->SetFVF(format);
}

void eDeviceTee::SetVertexShader(uintptr_t shader)
{
    Note({.op = eOp::vertexShader, .handle = shader});
    inner_->SetVertexShader(shader);
}

void eDeviceTee::SetPixelShader(uintptr_t shader)
{
    Note({.op = eOp::pixelShader, .handle = shader});
    inner_->SetPixelShader(shader);
}

// The count is in registers of four floats, so 3 registers keep 3 * 4 * 4 = 48 bytes. Callers
// often reuse one array for many draws, and each call needs the values it had then.
void eDeviceTee::SetVertexShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count)
{
    if (recording_) {
        const uint32_t at = calls_.Keep(data, size_t(count) * 4 * sizeof(float));
        calls_.Add({.op = eOp::vertexConstants, .a = firstRegister, .b = count, .at = at});
    }
    inner_->SetVertexShaderConstantF(firstRegister, data, count);
}

// Stored as the vertex constants are but under an op of its own, because the two shader stages
// have separate registers.
void eDeviceTee::SetPixelShaderConstantF(uint32_t firstRegister, const float* data, uint32_t count)
{
    if (recording_) {
        const uint32_t at = calls_.Keep(data, size_t(count) * 4 * sizeof(float));
        calls_.Add({.op = eOp::pixelConstants, .a = firstRegister, .b = count, .at = at});
    }
    inner_->SetPixelShaderConstantF(firstRegister, data, count);
}

void eDeviceTee::SetSoftwareVertexProcessing(bool software)
{
    Note({eOp::softwareVertexProcessing, software ? 1u : 0u});
    inner_->SetSoftwareVertexProcessing(software);
}

void eDeviceTee::SetClipPlane(uint32_t index, const float* plane)
{
    // Keep runs while the record is being built, so the four floats are in the store before Add
    // sees their offset.
    if (recording_)
        calls_.Add({.op = eOp::clipPlane, .a = index, .at = calls_.Keep(plane, 4 * sizeof(float))});
    inner_->SetClipPlane(index, plane);
}

// The reference keeps the surface alive for a replay even if its owner releases it after the
// frame.
D3DRESULT eDeviceTee::SetRenderTarget(uint32_t index, IDirect3DSurface9* target)
{
    if (recording_) {
        calls_.Hold(target);
        calls_.Add({.op = eOp::renderTarget, .a = index, .handle = Handle(target)});
    }
    return inner_->SetRenderTarget(index, target);
}

D3DRESULT eDeviceTee::SetDepthStencilSurface(IDirect3DSurface9* depth)
{
    if (recording_) {
        calls_.Hold(depth);
        calls_.Add({.op = eOp::depthSurface, .handle = Handle(depth)});
    }
    return inner_->SetDepthStencilSurface(depth);
}

void eDeviceTee::SetViewport(const D3DVIEWPORT9* viewport)
{
    // The viewport is read through the pointer while recording, so it must not be null, unlike the
    // scissor rectangle.
    if (recording_)
        calls_.Add({.op = eOp::viewport, .at = calls_.Keep(viewport, sizeof *viewport)});
    inner_->SetViewport(viewport);
}

void eDeviceTee::SetScissorRect(const RECT* rect)
{
    if (recording_) {
        // Null is allowed here and is recorded as size 0, for which Keep copies nothing.
        const uint32_t size = rect != nullptr ? uint32_t(sizeof *rect) : 0;
        calls_.Add({.op = eOp::scissor, .at = calls_.Keep(rect, size), .size = size});
    }
    inner_->SetScissorRect(rect);
}

D3DRESULT eDeviceTee::Clear(uint32_t count, const D3DRECT* rects, uint32_t flags, D3DCOLOR color, float z,
                            uint32_t stencil)
{
    if (recording_) {
        // Without rectangles the count is stored as 0, whatever the caller passed, so that a
        // replay never reads rectangles that were not kept.
        const uint32_t kept = rects != nullptr ? count : 0;
        // The depth is stored as the bits of the float, not converted to a number: 0.5 would
        // become 0 in a conversion, but comes back exactly from its bits.
        calls_.Add({.op = eOp::clear,
                    .a = kept,
                    .b = flags,
                    .c = uint32_t(color),
                    .d = std::bit_cast<uint32_t>(z),
                    .e = stencil,
                    .at = calls_.Keep(rects, size_t(kept) * sizeof(D3DRECT))});
    }
    return inner_->Clear(count, rects, flags, color, z, stencil);
}

D3DRESULT eDeviceTee::StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* destination,
                                  const RECT* destinationRect, D3DTEXTUREFILTERTYPE filter)
{
    if (recording_) {
        // Both slots are always kept, so the destination rectangle is at index 1 even without a
        // source one. A slot left unfilled has no meaning, and its clear bit in b keeps a replay
        // from using it.
        RECT rects[2];
        if (sourceRect != nullptr)
            rects[0] = *sourceRect;
        if (destinationRect != nullptr)
            rects[1] = *destinationRect;
        calls_.Hold(source);
        calls_.Hold(destination);
        calls_.Add({.op = eOp::stretchRect,
                    .a = uint32_t(filter),
                    .b = (sourceRect != nullptr ? 1u : 0u) | (destinationRect != nullptr ? 2u : 0u),
                    .handle = Handle(source),
                    .second = Handle(destination),
                    .at = calls_.Keep(rects, sizeof rects)});
    }
    return inner_->StretchRect(source, sourceRect, destination, destinationRect, filter);
}

// Six numbers have to fit beside five fields, so the primitive count goes into handle, which names
// no resource here. A negative base vertex survives the unsigned field: -4 is stored as 4294967292
// and is cast back to -4.
D3DRESULT eDeviceTee::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                           uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount)
{
    Note({.op = eOp::drawIndexed,
          .a = uint32_t(type),
          .b = uint32_t(baseVertex),
          .c = minIndex,
          .d = vertexCount,
          .e = startIndex,
          .handle = primitiveCount});
    return inner_->DrawIndexedPrimitive(type, baseVertex, minIndex, vertexCount, startIndex, primitiveCount);
}

D3DRESULT eDeviceTee::DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount)
{
    Note({eOp::draw, uint32_t(type), startVertex, primitiveCount});
    return inner_->DrawPrimitive(type, startVertex, primitiveCount);
}

D3DRESULT eDeviceTee::DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                                      uint32_t stride)
{
    // The vertices lie in the caller's memory and not in a buffer, so they are copied whole. Their
    // size comes from the primitive type and count: 6 vertices with a stride of 20 make 120 bytes.
    // The product is taken in size_t, so it is not cut to 32 bits on a 64-bit build.
    if (recording_) {
        const size_t size = size_t(PrimitiveVertexCount(type, primitiveCount)) * stride;
        calls_.Add({.op = eOp::drawUser,
                    .a = uint32_t(type),
                    .b = primitiveCount,
                    .c = stride,
                    .at = calls_.Keep(vertices, size)});
    }
    return inner_->DrawPrimitiveUP(type, primitiveCount, vertices, stride);
}

void eDeviceTee::SetPaintTargets(uint32_t targets)
{
    Note({eOp::paintTargets, targets});
    inner_->SetPaintTargets(targets);
}

// ---- The back end ---------------------------------------------------------

namespace {

// The GL factory's machine as it is; its devices come with a tee over them.
class eTeeFactory : public IDirect3D9 {
public:
    // Takes over the caller's reference on the GL factory without adding one; the destructor gives
    // it back.
    explicit eTeeFactory(IDirect3D9* gl) : gl_(gl) {}

    uint32_t GetAdapterCount() override { return gl_->GetAdapterCount(); }
    D3DRESULT GetAdapterIdentifier(uint32_t adapter, uint32_t flags, D3DADAPTER_IDENTIFIER9* identifier) override
    {
        return gl_->GetAdapterIdentifier(adapter, flags, identifier);
    }
    D3DRESULT GetAdapterDisplayMode(uint32_t adapter, D3DDISPLAYMODE* mode) override
    {
        return gl_->GetAdapterDisplayMode(adapter, mode);
    }
    uint32_t GetDisplayRefreshRate(uint32_t adapter) override { return gl_->GetDisplayRefreshRate(adapter); }
    uint32_t GetAdapterModeCount(uint32_t adapter, D3DFORMAT format) override
    {
        return gl_->GetAdapterModeCount(adapter, format);
    }
    D3DRESULT EnumAdapterModes(uint32_t adapter, D3DFORMAT format, uint32_t index, D3DDISPLAYMODE* mode) override
    {
        return gl_->EnumAdapterModes(adapter, format, index, mode);
    }
    D3DRESULT CheckDeviceType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT displayFormat,
                              D3DFORMAT backBufferFormat, bool windowed) override
    {
        return gl_->CheckDeviceType(adapter, type, displayFormat, backBufferFormat, windowed);
    }
    D3DRESULT GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps) override
    {
        return gl_->GetDeviceCaps(adapter, type, caps);
    }
    D3DRESULT CheckDeviceFormat(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, uint32_t usage,
                                D3DRESOURCETYPE resource, D3DFORMAT format) override
    {
        return gl_->CheckDeviceFormat(adapter, type, adapterFormat, usage, resource, format);
    }
    D3DRESULT CheckDepthStencilMatch(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                     D3DFORMAT targetFormat, D3DFORMAT depthFormat) override
    {
        return gl_->CheckDepthStencilMatch(adapter, type, adapterFormat, targetFormat, depthFormat);
    }
    D3DRESULT CheckDeviceMultiSampleType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT format, bool windowed,
                                         D3DMULTISAMPLE_TYPE multiSample, uint32_t* levels) override
    {
        return gl_->CheckDeviceMultiSampleType(adapter, type, format, windowed, multiSample, levels);
    }
    // The one method that does more than pass the question on: the device made by GL is handed out
    // inside a tee, so the caller's calls all go through it.
    D3DRESULT CreateDevice(uint32_t adapter, D3DDEVTYPE type, xPlatform::eWindow* window, uint32_t behaviourFlags,
                           D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device) override
    {
        IDirect3DDevice9* gl = nullptr;
        const D3DRESULT result = gl_->CreateDevice(adapter, type, window, behaviourFlags, parameters, &gl);
        // No tee is made over a failed device, since its constructor uses the inner pointer at
        // once. The caller gets null and GL's own error.
        if (FAILED(result)) {
            *device = nullptr;
            return result;
        }
        *device = new eDeviceTee(gl);
        // The tee has added its own reference, so the one from the creation is dropped. From here
        // the GL device lives as long as the tee holds it; without this line it would outlive the
        // tee.
        gl->Release();
        return result;
    }

protected:
    ~eTeeFactory() override { gl_->Release(); }

private:
    IDirect3D9* gl_;
};

}  // namespace

// Has to be called before a factory named "tee" is asked for. It only registers the function
// below; no GL factory is made until that function runs.
void AddTeeBackEnd()
{
    xPlatform::AddRenderFactory("tee", [](uint64_t memory) -> IDirect3D9* {
        IDirect3D9* gl = xPlatform::CreateRenderFactory("gl", memory);
        // When there is no GL factory the result is null too, so the caller meets the same failure
        // as with "gl" and no wrapper is built around a null pointer.
        return gl != nullptr ? new eTeeFactory(gl) : nullptr;
    });
}

}  // namespace xBench
