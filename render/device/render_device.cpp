// The device wrapper's setters: into the cache, or straight to the device
// while "r_stateOptimize" is off.
#include "render/device/render_device.h"

#include <bit>
#include <cassert>
#include <cstring>

#include "render/device/internal/device_cache.h"
#include "render/device/internal/device_settings.h"
#include "render/device/internal/state_tape.h"
#include "render/device/vertex_declaration.h"
#include "render/internal/shader_constants.h"

namespace xRender {

using xInternal::eDeviceCache;

namespace {

// 1/65535 as the single-precision constant the bias is scaled by.
constexpr float kDepthBiasUnit = 1.5259022e-05f;

}  // namespace

// Apart from SetPrimitivePlacement, so that a placement the registers
// hold already (most of a run's) costs its compares alone.
[[gnu::noinline]] void xInternal::SendPlacement(eDeviceCache& c, const Matrix34& world)
{
    // Twelve floats make the three registers of four that the placement takes.
    float rows[12];
    xInternal::TransposeRows(world, rows);
    xInternal::SetConstants(c, c.vertexConstants, xInternal::kPendingVertexConstants,
                            xInternal::ePrimitiveBlock::kWorldRegister, rows, 3);
    // The kept copy has to follow the registers. Later placements are compared with it, and a
    // stale one would let a needed upload be skipped.
    c.block.block.world = world;
}

eRenderDevice::eRenderDevice(IDirect3DDevice9* device) : device_(device), cache_(std::make_unique<eDeviceCache>())
{
    // This is the overload without arguments, which resets the cache; the one with six arguments
    // clears the target.
    Clear();
    ProbeMemory();
}

// What Init wrapped goes with the wrapper.
eRenderDevice::~eRenderDevice() { Done(); }

// Each setter asks anew, so the choice between cache and device is made call by call and not fixed
// at construction.
bool eRenderDevice::Caching() const { return xInternal::StateCaching(); }

// Follows tape_ without a check, so it may be called only while a tape is given; Untaped tests for
// that first. It is out of line because the header only declares the tape's type.
void eRenderDevice::Spoil() const { tape_->spoiled = true; }

void eRenderDevice::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    // Counted before the branch and without comparing values, so a call that sets the same value
    // again, or one that goes straight through, moves the count as well.
    ++stateWrites_;
    if (Caching()) {
        cache_->renderStates.Set(state, value);
        cache_->pending |= xInternal::kPendingRenderStates;
        // Only the cached branch writes on the tape. A call that goes straight to the device
        // spoils it instead, since playing the tape could not repeat that call.
        if (tape_ != nullptr)
            tape_->Write(xInternal::eStateTape::kRenderState, 0, state, value);
    } else {
        Untaped();
        device_->SetRenderState(state, value);
    }
}

void eRenderDevice::SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE type, uint32_t value)
{
    ++stateWrites_;
    assert(stage < xInternal::kSamplerStages);
    // A type past the end of the cache's table goes straight to the device even while caching is
    // on, and so spoils a tape being recorded.
    if (Caching() && type < xInternal::kSamplerStates) {
        cache_->samplers[stage].Set(type, value);
        // One bit per stage: a set on stage 2 raises bit value 4, whichever of its states changed.
        cache_->samplerStagesChanged |= 1u << stage;
        if (tape_ != nullptr)
            tape_->Write(xInternal::eStateTape::kSamplerState, stage, type, value);
    } else {
        Untaped();
        device_->SetSamplerState(stage, type, value);
    }
}

void eRenderDevice::SetTexture(uint32_t stage, const IDirect3DTexture9* texture)
{
    ++stateWrites_;
    // Stage 0 holds the primitive block's texture. Once it is set from here the block's kept
    // texture no longer counts, and the next SetPrimitiveBlock sets its own again even if the
    // pointer is equal.
    if (stage == 0)
        cache_->block.texture = false;
    if (Caching()) {
        xInternal::SetTexture(*cache_, stage, texture);
        if (tape_ != nullptr)
            tape_->Write(xInternal::eStateTape::kTexture, stage, 0, reinterpret_cast<uintptr_t>(texture));
    } else {
        Untaped();
        device_->SetTexture(stage, texture);
    }
}

void eRenderDevice::SetVertexShader(uintptr_t shader)
{
    if (Caching()) {
        cache_->vertexShader = shader;
        if (tape_ != nullptr) {
            // The flag is needed beside the handle because 0 is a real value, no shader: without
            // it, a tape that unbinds the shader would look like one that never set it.
            tape_->setsVertexShader = true;
            tape_->vertexShader = shader;
        }
    } else {
        Untaped();
        device_->SetVertexShader(shader);
    }
}

void eRenderDevice::SetPixelShader(uintptr_t shader)
{
    // As for the vertex shader, the last handle set wins, and stateWrites_ does not move.
    if (Caching()) {
        cache_->pixelShader = shader;
        if (tape_ != nullptr) {
            tape_->setsPixelShader = true;
            tape_->pixelShader = shader;
        }
    } else {
        Untaped();
        device_->SetPixelShader(shader);
    }
}

uintptr_t eRenderDevice::PendingVertexShader() const { return cache_->vertexShader; }

uintptr_t eRenderDevice::PendingPixelShader() const { return cache_->pixelShader; }

void eRenderDevice::SetVertexDeclaration(const IDirect3DVertexDeclaration9* declaration)
{
    // A declaration is a binding, which a tape has no place for, so a recording is spoiled in both
    // modes.
    Untaped();
    // A declaration replaces the format code, on the device too.
    cache_->fvf = 0;
    cache_->appliedFvf = 0;
    if (Caching())
        cache_->declaration = reinterpret_cast<uintptr_t>(declaration);
    else
        device_->SetVertexDeclaration(declaration);
}

// Formats and declarations share one slot, so whichever of the two was set last is in force.
void eRenderDevice::SetVertexFormat(uint32_t format) { SetVertexDeclaration(eVertexDeclarations::Get(format)); }

void eRenderDevice::SetIndices(const IDirect3DIndexBuffer9* buffer, int32_t baseVertex)
{
    Untaped();
    // The device's SetIndices takes no base vertex, so the wrapper keeps it in both modes.
    baseVertex_ = baseVertex;
    if (Caching())
        cache_->indices = buffer;
    else {
        // The index buffer changes behind the cache here, so what the cache noted about held
        // bindings must be dropped.
        cache_->bindingsHeld = false;
        device_->SetIndices(buffer);
    }
}

void eRenderDevice::SetVertices(const IDirect3DVertexBuffer9* buffer, uint32_t stride, int stream)
{
    Untaped();
    if (Caching()) {
        // The cache has two slots: stream 0 takes the first, and any other number, 1 or 3 alike,
        // takes the second.
        const int slot = stream == 0 ? 0 : 1;
        cache_->streams[slot] = buffer;
        cache_->strides[slot] = stride;
    } else {
        if (stream != 0)
            cache_->secondStreamEmpty = false;
        else
            cache_->bindingsHeld = false;
        device_->SetStreamSource(static_cast<uint32_t>(stream), buffer, 0, stride);
    }
}

void eRenderDevice::ResetBindings()
{
    Untaped();
    // With caching off, each of these setters passes its call to the device in turn.
    if (!Caching()) {
        SetPixelShader(0);
        SetVertexShader(0);
        SetVertices(nullptr, 0);
        SetIndices(nullptr, 0);
        SetVertexFormat(0);
        return;
    }
    // The base vertex lives in the wrapper and not in the cache, so it is reset apart from the
    // cached bindings.
    baseVertex_ = 0;
    xInternal::ResetCachedBindings(*cache_, eVertexDeclarations::Get(0));
}

void eRenderDevice::SetVertexShaderConstant(uint32_t startRegister, const void* data, uint32_t count)
{
    ++stateWrites_;
    // A range that reaches the block's registers ends the claim that they hold the last block's
    // rows. This comes before the branch, so it holds in both modes.
    if (xInternal::ePrimitiveBlock::TouchesVertexPart(startRegister, count))
        cache_->block.vertex = false;
    if (Caching()) {
        xInternal::SetConstants(*cache_, cache_->vertexConstants, xInternal::kPendingVertexConstants, startRegister,
                                static_cast<const float*>(data), count);
        // The tape copies the register data, so the caller's array need not outlive the call.
        if (tape_ != nullptr)
            tape_->Constants(false, startRegister, data, count);
    } else {
        Untaped();
        device_->SetVertexShaderConstantF(startRegister, static_cast<const float*>(data), count);
    }
}

void eRenderDevice::SetPixelShaderConstant(uint32_t startRegister, const void* data, uint32_t count)
{
    ++stateWrites_;
    // The pixel part of the block is the luminosity register alone; a set that reaches it makes
    // the next block send its luminosity again.
    if (xInternal::ePrimitiveBlock::TouchesPixelPart(startRegister, count))
        cache_->block.pixel = false;
    if (Caching()) {
        xInternal::SetConstants(*cache_, cache_->pixelConstants, xInternal::kPendingPixelConstants, startRegister,
                                static_cast<const float*>(data), count);
        if (tape_ != nullptr)
            tape_->Constants(true, startRegister, data, count);
    } else {
        Untaped();
        device_->SetPixelShaderConstantF(startRegister, static_cast<const float*>(data), count);
    }
}

void eRenderDevice::SetPrimitiveBlock(const xInternal::ePrimitiveBlock& block)
{
    SetPrimitiveBlock(block.owner, block.uv, block.world, block.texture, block.luminosity);
}

void eRenderDevice::SetPrimitiveBlock(const void* owner, const Matrix44& uv, const Matrix34& world,
                                      const IDirect3DTexture9* texture, const float* luminosity)
{
    using xInternal::ePrimitiveBlock;
    Untaped();
    xInternal::eBlockInForce& last = cache_->block;
    // Straight through, part by part, in the order the setters went.
    if (!Caching()) {
        // These sets go past the constant cache, so no part of the kept block may be taken as in
        // force afterwards.
        last.Forget();
        float rows[12];
        // Fills two registers, the first eight of the twelve floats; the placement then reuses the
        // whole array.
        xInternal::TransposeRows(uv, 2, rows);
        device_->SetVertexShaderConstantF(ePrimitiveBlock::kUvRegister, rows, 2);
        xInternal::TransposeRows(world, rows);
        device_->SetVertexShaderConstantF(ePrimitiveBlock::kWorldRegister, rows, 3);
        device_->SetTexture(0, texture);
        device_->SetPixelShaderConstantF(ePrimitiveBlock::kLuminosityRegister, luminosity, 1);
        return;
    }
    // Kept even when every part proves equal, because SetPrimitivePlacement later asks whether the
    // block in force came from its owner.
    last.block.owner = owner;
    // While the vertex part is in force its registers hold the last
    // block's transposed rows: a texture transform equal to the last one
    // would set its registers to what they hold, so only the placement is
    // looked at.
    if (!last.vertex || !xInternal::SameBits<sizeof uv.e>(uv.e, last.block.uv.e))
        SendVertexPart(uv, world);
    else
        xInternal::Place(*cache_, world);
    // Null is a valid texture, so the pointer alone cannot tell whether the part is in force; the
    // flag is tested first.
    if (!last.texture || texture != last.block.texture) {
        xInternal::SetTexture(*cache_, 0, texture);
        last.block.texture = texture;
        last.texture = true;
    }
    if (!last.pixel || !xInternal::SameBits<sizeof last.block.luminosity>(luminosity, last.block.luminosity)) {
        xInternal::SetConstants(*cache_, cache_->pixelConstants, xInternal::kPendingPixelConstants,
                                ePrimitiveBlock::kLuminosityRegister, luminosity, 1);
        std::memcpy(last.block.luminosity, luminosity, sizeof last.block.luminosity);
        last.pixel = true;
    }
}

// Sends both matrices even if only one differs, as a single flag covers the two. The kept copies
// and the flag are set together, so that later compares match what was sent.
void eRenderDevice::SendVertexPart(const Matrix44& uv, const Matrix34& world)
{
    using xInternal::ePrimitiveBlock;
    xInternal::eBlockInForce& last = cache_->block;
    float rows[12];
    xInternal::TransposeRows(uv, 2, rows);
    eDeviceCache& c = *cache_;
    xInternal::SetConstants(c, c.vertexConstants, xInternal::kPendingVertexConstants, ePrimitiveBlock::kUvRegister,
                            rows, 2);
    xInternal::TransposeRows(world, rows);
    xInternal::SetConstants(c, c.vertexConstants, xInternal::kPendingVertexConstants,
                            ePrimitiveBlock::kWorldRegister, rows, 3);
    last.block.uv = uv;
    last.block.world = world;
    last.vertex = true;
}

bool eRenderDevice::SetPrimitivePlacement(const void* owner, const Matrix34& world)
{
    // Spoils a tape even when the answer is false and nothing is set.
    Untaped();
    if (!Caching() || !xInternal::BlockInForceFrom(*cache_, owner))
        return false;
    xInternal::Place(*cache_, world);
    return true;
}

void eRenderDevice::SetDepthBias(int level)
{
    Untaped();
    // Counted before the setting is looked at, so the count moves even when no bias is sent.
    ++stateWrites_;
    if (!xInternal::useDepthBias.Value())
        return;
    // With a scale of 1, level 0 gives 2 x 1.5259022e-05, about 3.05e-05; level 2 gives 0, and
    // higher levels turn negative.
    const float bias = static_cast<float>(2 - level) * xInternal::scaleBias.Value() * kDepthBiasUnit;
    // Render states are 32-bit integers, so the float travels as its bits; a plain conversion
    // would cut such small values to 0.
    device_->SetRenderState(D3DRS_DEPTHBIAS, std::bit_cast<uint32_t>(bias));
}

void eRenderDevice::SetSoftwareVertexProcessing(bool software)
{
    Untaped();
    device_->SetSoftwareVertexProcessing(software);
    // Marked unknown, the applied values match no pending one, so the next ApplyChanges sends them
    // afresh.
    cache_->appliedVertexShader = xInternal::kUnknownHandle;
    cache_->appliedPixelShader = xInternal::kUnknownHandle;
    cache_->appliedDeclaration = xInternal::kUnknownHandle;
    cache_->appliedFvf = xInternal::kUnknownState;
    cache_->secondStreamEmpty = false;
    cache_->bindingsHeld = false;
}

void eRenderDevice::SetRenderTarget(IDirect3DSurface9* color, IDirect3DSurface9* depth)
{
    Untaped();
    if (color != nullptr)
        device_->SetRenderTarget(0, color);
    // Unlike a null colour, a null depth is passed on, which leaves the device without a depth
    // surface.
    device_->SetDepthStencilSurface(depth);
}

}  // namespace xRender
