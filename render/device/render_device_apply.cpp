// The cache's pass before each draw, its reset, and the draws.
#include <bit>
#include <cassert>
#include <cstdint>

#include "base/debug.h"
#include "base/format.h"
#include "render/device/internal/bound_run.h"
#include "render/device/internal/device_cache.h"
#include "render/device/internal/device_report.h"
#include "render/device/internal/device_settings.h"
#include "render/device/render_device.h"
#include "render/device/vertex_declaration.h"

namespace xRender {

namespace {

constexpr xDebug::eWhere kDrawFailed{"render_device_apply", 111};

// One kind's constants, marked pending by `bit`, sent as one range once a
// shader of their kind is bound; until then they wait, still marked.
template <class Constants, class Send>
void SendConstants(xInternal::eDeviceCache& c, uint32_t bit, uintptr_t shader, Constants& constants, Send&& send)
{
    if (shader == 0 || (c.pending & bit) == 0)
        return;
    if (constants.Dirty()) {
        const uint32_t first = constants.First();
        send(first, constants.Data(first), constants.Count());
        constants.MarkClean();
    }
    c.pending &= ~bit;
}

// What the cache holds that the device does not, sent: the constants'
// changed ranges, the changed textures, states and sampler states, then
// the layout and the shaders where they differ from the device's.
[[gnu::always_inline]] inline void SendPending(xInternal::eDeviceCache& c, IDirect3DDevice9& device)
{
    SendConstants(c, xInternal::kPendingVertexConstants, c.vertexShader, c.vertexConstants,
                  [&device](uint32_t first, const float* data, uint32_t count) {
                      device.SetVertexShaderConstantF(first, data, count);
                  });
    SendConstants(c, xInternal::kPendingPixelConstants, c.pixelShader, c.pixelConstants,
                  [&device](uint32_t first, const float* data, uint32_t count) {
                      device.SetPixelShaderConstantF(first, data, count);
                  });
    xInternal::ApplyTextures(c, device);
    if ((c.pending & xInternal::kPendingRenderStates) != 0)
        c.renderStates.Apply([&device](uint32_t state, uint32_t value) {
            device.SetRenderState(static_cast<D3DRENDERSTATETYPE>(state), value);
        });
    c.pending &= ~(xInternal::kPendingTextures | xInternal::kPendingRenderStates);
    // From the highest changed stage down, visiting only those changed.
    while (c.samplerStagesChanged != 0) {
        const uint32_t stage = 31u - uint32_t(std::countl_zero(c.samplerStagesChanged));
        c.samplerStagesChanged &= ~(1u << stage);
        c.samplers[stage].Apply([&device, stage](uint32_t type, uint32_t value) {
            device.SetSamplerState(stage, static_cast<D3DSAMPLERSTATETYPE>(type), value);
        });
    }
    if (c.declaration != 0) {
        if (c.declaration != c.appliedDeclaration) {
            c.appliedDeclaration = c.declaration;
            device.SetVertexDeclaration(reinterpret_cast<const IDirect3DVertexDeclaration9*>(c.declaration));
        }
    } else if (c.fvf != c.appliedFvf) {
        c.appliedFvf = c.fvf;
        device.SetFVF(c.fvf);
    }
    if (c.vertexShader != c.appliedVertexShader) {
        c.appliedVertexShader = c.vertexShader;
        device.SetVertexShader(c.vertexShader);
    }
    if (c.pixelShader != c.appliedPixelShader) {
        c.appliedPixelShader = c.pixelShader;
        device.SetPixelShader(c.pixelShader);
    }
}

// A bound draw's layout and shader pair into the cache and what waits
// sent, as its setters and the draw would.
[[gnu::always_inline]] inline void SendBoundState(xInternal::eDeviceCache& c, IDirect3DDevice9& device,
                                                  uintptr_t declaration, uintptr_t vertexShader, uintptr_t pixelShader)
{
    c.fvf = 0;
    c.appliedFvf = 0;
    c.declaration = declaration;
    c.vertexShader = vertexShader;
    c.pixelShader = pixelShader;
    SendPending(c, device);
}

// What a bound draw draws of its bindings' buffers.
struct eBoundRange {
    D3DPRIMITIVETYPE type;
    uint32_t minIndex;
    uint32_t vertexCount;
    uint32_t startIndex;
    uint32_t primitiveCount;
};

// A bound draw's draw, once what it needs is on the device, and the
// bindings' reset after it.
[[gnu::always_inline]] inline void DrawAndReset(xInternal::eDeviceCache& c, IDirect3DDevice9& device,
                                                int32_t& baseVertex, const eDrawBindings& b, const eBoundRange& r)
{
    // Where nothing was marked, stages set to what the device holds are
    // dropped from the list.
    xInternal::ApplyTextures(c, device);
    xInternal::Check(kDrawFailed, "DrawIndexedPrimitive",
                     device.DrawIndexedPrimitive(r.type, b.baseVertex, r.minIndex, r.vertexCount, r.startIndex,
                                                 r.primitiveCount));
    baseVertex = 0;
    xInternal::ResetCachedBindings(c, eVertexDeclarations::Get(0));
}

// A bound draw that may have something to send first: while the cache is
// off, its setters, the draw and the reset; else what waits (unless the
// caller found the device holding the layout, the pair and all else),
// the buffers the device may not hold, the draw and the reset. Apart
// from DrawBound, so that a draw that has nothing to send before its
// buffers stays short.
[[gnu::noinline]] void DrawBoundSending(eRenderDevice& d, xInternal::eDeviceCache& c, IDirect3DDevice9& device,
                                        int32_t& baseVertex, const eDrawBindings& b, const eBoundRange& r,
                                        bool caching, bool holdsState)
{
    if (!caching) {
        d.SetVertexDeclaration(b.declaration);
        d.SetVertexShader(b.vertexShader);
        d.SetPixelShader(b.pixelShader);
        d.SetIndices(b.indices, b.baseVertex);
        d.SetVertices(b.vertices, b.stride);
        d.DrawIndexedPrimitive(r.type, r.minIndex, r.vertexCount, r.startIndex, r.primitiveCount);
        d.ResetBindings();
        return;
    }
    if (!holdsState)
        SendBoundState(c, device, reinterpret_cast<uintptr_t>(b.declaration), b.vertexShader, b.pixelShader);
    xInternal::SendBoundBuffers(c, device, b.indices, b.vertices, b.stride);
    xInternal::SendSecondStream(c, device);
    DrawAndReset(c, device, baseVertex, b, r);
}

}  // namespace

void eRenderDevice::ApplyChanges()
{
    Untaped();
    xInternal::eDeviceCache& c = *cache_;
    if (!xInternal::StateCaching()) {
        // State cached before the switch would shadow the device: start
        // over once.
        if (c.vertexShader != 0)
            Init();
        return;
    }
    SendPending(c, *device_);
}

void eRenderDevice::Clear()
{
    Untaped();
    ++stateWrites_;
    xInternal::eDeviceCache& c = *cache_;
    c.block.Forget();
    c.vertexShader = c.pixelShader = c.declaration = 0;
    c.appliedVertexShader = c.appliedPixelShader = c.appliedDeclaration = 0;
    c.fvf = c.appliedFvf = 0;
    c.vertexConstants.Zero();
    c.pixelConstants.Zero();
    device_->SetVertexShaderConstantF(0, c.vertexConstants.Data(0), xInternal::kVertexRegisters);
    device_->SetPixelShaderConstantF(0, c.pixelConstants.Data(0), xInternal::kPixelRegisters);
    c.renderStates.Reset(xInternal::kUnknownState);
    c.textures.Reset(nullptr);
    for (auto& sampler : c.samplers)
        sampler.Reset(xInternal::kUnknownState);
    c.samplerStagesChanged = 0;
    c.pending = 0;
    c.indices = nullptr;
    c.streams[0] = c.streams[1] = nullptr;
    c.strides[0] = c.strides[1] = 0;
    c.secondStreamEmpty = false;
    c.bindingsHeld = false;
}

void eRenderDevice::SendStreams(bool indices)
{
    Untaped();
    if (!xInternal::StateCaching())
        return;
    xInternal::eDeviceCache& c = *cache_;
    c.bindingsHeld = false;
    if (indices)
        device_->SetIndices(c.indices);
    device_->SetStreamSource(0, c.streams[0], 0, c.strides[0]);
    xInternal::SendSecondStream(c, *device_);
}

void eRenderDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount,
                                         uint32_t startIndex, uint32_t primitiveCount)
{
    Untaped();
    ApplyChanges();
    SendStreams(true);
    xInternal::Check(kDrawFailed, "DrawIndexedPrimitive",
                     device_->DrawIndexedPrimitive(type, baseVertex_, minIndex, vertexCount, startIndex,
                                                   primitiveCount));
}

namespace {

// A bound draw: the setters' and the draw's work in one place, in the
// order they would go, as what the draw sends depends only on what the
// cache holds when it is made. The reset after the draw writes every
// binding the setters would have written, so where nothing waits and the
// device holds the layout, the pair and the buffers already, the setters
// would send nothing and are not made: the draw and the reset alone.
[[gnu::always_inline]] inline void DrawBoundOnce(eRenderDevice& d, xInternal::eDeviceCache& c,
                                                 IDirect3DDevice9& device, int32_t& baseVertex, const eDrawBindings& b,
                                                 D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount,
                                                 uint32_t startIndex, uint32_t primitiveCount)
{
    if (!xInternal::StateCaching()) {
        DrawBoundSending(d, c, device, baseVertex, b, {type, minIndex, vertexCount, startIndex, primitiveCount},
                         false, false);
        return;
    }
    if (!xInternal::HoldsBoundState(c, reinterpret_cast<uintptr_t>(b.declaration), b.vertexShader, b.pixelShader)) {
        DrawBoundSending(d, c, device, baseVertex, b, {type, minIndex, vertexCount, startIndex, primitiveCount},
                         true, false);
        return;
    }
    const eBoundRange r{type, minIndex, vertexCount, startIndex, primitiveCount};
    if (!xInternal::HoldsBoundBuffers(c, b.indices, b.vertices, b.stride)) {
        DrawBoundSending(d, c, device, baseVertex, b, r, true, true);
        return;
    }
    DrawAndReset(c, device, baseVertex, b, r);
}

}  // namespace

void eRenderDevice::DrawBound(const eDrawBindings& b, D3DPRIMITIVETYPE type, uint32_t minIndex,
                              uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount)
{
    Untaped();
    DrawBoundOnce(*this, *cache_, *device_, baseVertex_, b, type, minIndex, vertexCount, startIndex, primitiveCount);
}

bool xInternal::eBoundRun::Begin(const void* owner, const eDrawBindings& bindings, const eBoundDraw& first)
{
    device_.Untaped();
    // The block in force stays the owner's through the run: a placement
    // and a bound draw write none of its other parts, so the test of the
    // first placement holds for every one after it.
    if (!StateCaching() || !BlockInForceFrom(c_, owner))
        return false;
    eDrawBindings b = bindings;
    xInternal::Place(c_, *first.world);
    b.baseVertex = first.baseVertex;
    DrawBoundOnce(device_, c_, raw_, device_.baseVertex_, b, first.type, first.minIndex, first.vertexCount,
                  first.startIndex, first.primitiveCount);
    // With a vertex shader bound the first draw sent the constants, and
    // only a new placement marks them again, so they are looked at only
    // after one (they wait while no vertex shader is bound).
    vertexShader_ = b.vertexShader;
    return true;
}

bool xInternal::eBoundRun::BeginPlaced(const void* owner, const eDrawBindings& bindings, const eBoundDraw& first)
{
    device_.Untaped();
    if (!StateCaching() || !BlockInForceFrom(c_, owner))
        return false;
    assert(SamePlacement(c_, *first.world) && bindings.baseVertex == first.baseVertex);
    DrawBoundOnce(device_, c_, raw_, device_.baseVertex_, bindings, first.type, first.minIndex, first.vertexCount,
                  first.startIndex, first.primitiveCount);
    vertexShader_ = bindings.vertexShader;
    return true;
}

bool xInternal::eBoundRun::Pass(const void* from, const void* to)
{
    if (!StateCaching() || !BlockInForceFrom(c_, from))
        return false;
    c_.block.block.owner = to;
    return true;
}

void xInternal::eBoundRun::Place(const Matrix34& world)
{
    SendPlacement(c_, world);
    IDirect3DDevice9& device = raw_;
    SendConstants(c_, kPendingVertexConstants, vertexShader_, c_.vertexConstants,
                  [&device](uint32_t first, const float* data, uint32_t n) {
                      device.SetVertexShaderConstantF(first, data, n);
                  });
}

void xInternal::eBoundRun::Failed(int32_t result) { ReportFailed(kDrawFailed, "DrawIndexedPrimitive", result); }

bool eRenderDevice::DrawBoundRun(const void* owner, const eDrawBindings& bindings, const eBoundDraw* draws,
                                 size_t count)
{
    Untaped();
    xInternal::eBoundRun run(*this);
    if (count == 0 || !run.Begin(owner, bindings, draws[0]))
        return false;
    for (const eBoundDraw* draw = draws + 1; draw != draws + count; ++draw)
        run.Draw(*draw);
    return true;
}

void eRenderDevice::DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount)
{
    Untaped();
    ApplyChanges();
    SendStreams(false);
    xInternal::Check(kDrawFailed, "DrawPrimitive", device_->DrawPrimitive(type, startVertex, primitiveCount));
}

void eRenderDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* data, uint32_t stride)
{
    Untaped();
    ApplyChanges();
    // A draw from memory may leave stream 0 unbound.
    cache_->bindingsHeld = false;
    xInternal::Check(kDrawFailed, "DrawPrimitiveUP", device_->DrawPrimitiveUP(type, primitiveCount, data, stride));
}

}  // namespace xRender
