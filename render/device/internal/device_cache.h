#pragma once
// What the device wrapper holds for the device: the pending and applied
// shaders and layout, the constant caches, the state tables and the
// buffers of the next draw.
#include <cstddef>
#include <cstdint>

#include "platform/render_device.h"
#include "render/device/internal/device_constants.h"
#include "render/device/internal/primitive_block.h"
#include "render/device/internal/device_state_table.h"
#include "render/device/internal/same_bits.h"

namespace xRender::xInternal {

constexpr uint32_t kRenderStates = 256;
constexpr uint32_t kTextureStages = 16;
constexpr uint32_t kSamplerStages = 16;
// Sampler state numbers run from 1 to 10: a table of 16 per stage keeps
// all sixteen stages' tables in a few kilobytes.
constexpr uint32_t kSamplerStates = 16;
constexpr uint32_t kVertexRegisters = 256;
constexpr uint32_t kPixelRegisters = 32;

// All bits set: no real value matches it, so the next apply sends.
constexpr uintptr_t kUnknownHandle = ~uintptr_t{0};
constexpr uint32_t kUnknownState = ~uint32_t{0};

// Bits of eDeviceCache::pending: the constants or table may hold changes
// to send. A clear bit means nothing waits there, so a draw does not read
// the table. Constants and textures are marked only where a set leaves
// them differing from what the device holds (SetConstants, SetTexture):
// stages set to what the device holds stay listed in the textures' table,
// for the order of its first changes, until a draw drops them
// (ApplyTextures).
constexpr uint32_t kPendingVertexConstants = 1u << 0;
constexpr uint32_t kPendingPixelConstants = 1u << 1;
constexpr uint32_t kPendingTextures = 1u << 2;
constexpr uint32_t kPendingRenderStates = 1u << 3;

// What each draw reads comes first, so that a draw that sends little
// touches few cache lines; the large tables follow.
struct eDeviceCache {
    uintptr_t vertexShader = 0;
    uintptr_t pixelShader = 0;
    uintptr_t declaration = 0;
    uint32_t fvf = 0;
    uintptr_t appliedVertexShader = 0;
    uintptr_t appliedPixelShader = 0;
    uintptr_t appliedDeclaration = 0;
    uint32_t appliedFvf = 0;

    uint32_t pending = 0;
    // Bit s: sampler stage s has changes to send.
    uint32_t samplerStagesChanged = 0;

    const IDirect3DIndexBuffer9* indices = nullptr;
    const IDirect3DVertexBuffer9* streams[2] = {nullptr, nullptr};
    uint32_t strides[2] = {0, 0};
    // The device holds no buffer on stream 1, sent with this stride: an
    // empty stream sent again would change nothing. Only an empty one is
    // known so, as a freed buffer's address may come back for another.
    bool secondStreamEmpty = false;
    uint32_t secondStreamStride = 0;
    // The index buffer and stream 0 the last bound draw sent, while the
    // device is known to hold them: no other draw, straight set, raw change
    // or buffer made since. A buffer made may come at the address of one
    // freed, so making one forgets them.
    bool bindingsHeld = false;
    const IDirect3DIndexBuffer9* heldIndices = nullptr;
    const IDirect3DVertexBuffer9* heldVertices = nullptr;
    uint32_t heldStride = 0;

    // The last primitive block and the parts nobody else wrote since.
    eBlockInForce block;

    eShaderConstants<kVertexRegisters> vertexConstants;
    eShaderConstants<kPixelRegisters> pixelConstants;

    eStateTable<uint32_t, kRenderStates> renderStates;
    eStateTable<const IDirect3DTexture9*, kTextureStages> textures;
    eStateTable<uint32_t, kSamplerStates> samplers[kSamplerStages];
};

// A kind's constants into the cache, marked by `bit` where some register
// now differs from what the device holds.
template <uint32_t N>
inline void SetConstants(eDeviceCache& c, eShaderConstants<N>& constants, uint32_t bit, uint32_t start,
                         const float* data, uint32_t count)
{
    constants.Set(start, data, count);
    if (constants.Dirty())
        c.pending |= bit;
}

// A stage's texture into the cache, marked where it differs from what the
// device holds.
inline void SetTexture(eDeviceCache& c, uint32_t stage, const IDirect3DTexture9* texture)
{
    c.textures.Set(stage, texture);
    if (c.textures.Differs(stage))
        c.pending |= kPendingTextures;
}

// The textures' table applied where it lists stages: the draw's apply
// where a stage is marked, else, where every stage listed holds what the
// device holds, the list dropped. Either way the next changes are listed
// in the order they come after this draw.
template <class Device>
[[gnu::always_inline]] inline void ApplyTextures(eDeviceCache& c, Device& device)
{
    if ((c.pending & kPendingTextures) != 0)
        c.textures.Apply(
            [&device](uint32_t stage, const IDirect3DTexture9* texture) { device.SetTexture(stage, texture); });
    else if (c.textures.Pending())
        c.textures.Drop();
}

// Whether the last block came from the owner and every part of it is in
// force: then another placement is all a block of the owner may change.
inline bool BlockInForceFrom(const eDeviceCache& c, const void* owner)
{
    const eBlockInForce& last = c.block;
    return owner != nullptr && last.block.owner == owner && last.vertex && last.texture && last.pixel;
}

// A new placement into the cache's registers and the block in force.
void SendPlacement(eDeviceCache& c, const Matrix34& world);

// Whether the block in force holds this placement, bit for bit.
inline bool SamePlacement(const eDeviceCache& c, const Matrix34& world)
{
    static_assert(offsetof(ePrimitiveBlock, world) % 16 == 0, "the placement's lanes on their boundaries");
    return SameBits<sizeof world.e, true>(world.e, c.block.block.world.e);
}

// The placement into the cache unless the block in force holds it: the
// texture transform's registers hold what the block sent, as no one wrote
// them since, so only the placement's are set.
inline void Place(eDeviceCache& c, const Matrix34& world)
{
    if (!SamePlacement(c, world))
        SendPlacement(c, world);
}

// Whether a draw with this layout and shader pair would send nothing
// before its buffers: no change waits in any table, no constants wait
// that a shader of their kind would take, and the device holds the layout
// and both shaders.
inline bool HoldsBoundState(const eDeviceCache& c, uintptr_t declaration, uintptr_t vertexShader,
                            uintptr_t pixelShader)
{
    uint32_t waiting = c.pending;
    if (vertexShader == 0)
        waiting &= ~kPendingVertexConstants;
    if (pixelShader == 0)
        waiting &= ~kPendingPixelConstants;
    return (waiting | c.samplerStagesChanged) == 0 && declaration == c.appliedDeclaration &&
           vertexShader == c.appliedVertexShader && pixelShader == c.appliedPixelShader;
}

// Whether the device holds stream 1 as the cache has it: empty, with the
// stride it would be sent with.
inline bool HoldsSecondStream(const eDeviceCache& c)
{
    return c.streams[1] == nullptr && c.secondStreamEmpty && c.strides[1] == c.secondStreamStride;
}

// Stream 1 to the device, unless it is empty there already with the same
// stride.
inline void SendSecondStream(eDeviceCache& c, IDirect3DDevice9& device)
{
    if (HoldsSecondStream(c))
        return;
    device.SetStreamSource(1, c.streams[1], 0, c.strides[1]);
    c.secondStreamEmpty = c.streams[1] == nullptr;
    c.secondStreamStride = c.strides[1];
}

// The index buffer and stream 0 of a bound draw to the device, each unless
// the device holds it from the last bound draw.
inline void SendBoundBuffers(eDeviceCache& c, IDirect3DDevice9& device, const IDirect3DIndexBuffer9* indices,
                             const IDirect3DVertexBuffer9* vertices, uint32_t stride)
{
    if (!c.bindingsHeld || indices != c.heldIndices)
        device.SetIndices(indices);
    if (!c.bindingsHeld || vertices != c.heldVertices || stride != c.heldStride)
        device.SetStreamSource(0, vertices, 0, stride);
    c.bindingsHeld = true;
    c.heldIndices = indices;
    c.heldVertices = vertices;
    c.heldStride = stride;
}

// Whether a bound draw of these buffers would send none: the device holds
// the index buffer and stream 0 from the last bound draw, and stream 1
// empty with the stride it would send.
inline bool HoldsBoundBuffers(const eDeviceCache& c, const IDirect3DIndexBuffer9* indices,
                              const IDirect3DVertexBuffer9* vertices, uint32_t stride)
{
    return c.bindingsHeld && indices == c.heldIndices && vertices == c.heldVertices && stride == c.heldStride &&
           HoldsSecondStream(c);
}

// What the bindings' reset leaves in the cache: no shaders, no stream 0,
// no indices, and the layout of format 0 in place of any format code.
inline void ResetCachedBindings(eDeviceCache& c, const IDirect3DVertexDeclaration9* formatZero)
{
    c.pixelShader = 0;
    c.vertexShader = 0;
    c.streams[0] = nullptr;
    c.strides[0] = 0;
    c.indices = nullptr;
    c.fvf = 0;
    c.appliedFvf = 0;
    c.declaration = reinterpret_cast<uintptr_t>(formatZero);
}

}  // namespace xRender::xInternal
