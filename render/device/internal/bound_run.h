#pragma once
// Internal to the render library: a run of bound draws of one owner's
// block, drawn one at a time by a caller that finds each draw as it goes,
// so that nothing is gathered into an array first. The run is
// eRenderDevice::DrawBoundRun's, which draws its array with it.
//
//     xInternal::eBoundRun run(*dev);
//     if (run.Begin(owner, bindings, first))
//         for (const eBoundDraw& draw : later)
//             run.Draw(draw);
#include <cassert>
#include <cstdint>

#include "platform/render_device.h"
#include "platform/render_result.h"
#include "render/device/internal/device_cache.h"
#include "render/device/internal/device_settings.h"
#include "render/device/render_device.h"
#include "render/render_api.h"

namespace xRender::xInternal {

class RENDER_LOCAL eBoundRun {
public:
    explicit eBoundRun(eRenderDevice& device) : device_(device), c_(*device.cache_), raw_(*device.device_) {}

    // The first draw, as SetPrimitivePlacement(owner, world) then
    // DrawBound with its base vertex and range; false, and nothing set or
    // drawn, where SetPrimitivePlacement would not take the placement.
    bool Begin(const void* owner, const eDrawBindings& bindings, const eBoundDraw& first);
    // Begin for a first draw whose block the caller set just now with its
    // placement, the base vertex in the bindings: where the block is in
    // force, the registers hold that placement, so it is not looked at.
    bool BeginPlaced(const void* owner, const eDrawBindings& bindings, const eBoundDraw& first);
    // Hands the block in force, from `from` with every part in force, to
    // `to`, whose block the caller knows to be the same but for the
    // placement (a Begin of `to` places it): false, and nothing changed,
    // where the block in force is not from's.
    bool Pass(const void* from, const void* to);
    // Whether Pass(owner, ...) would hand the block over.
    bool InForce(const void* owner) const { return StateCaching() && BlockInForceFrom(c_, owner); }
    // Pass for a caller that found the block in force from `from` (InForce)
    // with nothing set since.
    void HandOver([[maybe_unused]] const void* from, const void* to)
    {
        assert(InForce(from));
        c_.block.block.owner = to;
    }
    // A later draw of the run begun, as the first: the device holds what
    // the first draw's setters would send, and the reset after it left
    // what every later reset would leave again, so only a new placement
    // (and its constants, with a vertex shader bound) goes before the draw.
    [[gnu::always_inline]] void Draw(const eBoundDraw& draw)
    {
        if (!SamePlacement(c_, *draw.world))
            Place(*draw.world);
        const int32_t result = raw_.DrawIndexedPrimitive(draw.type, draw.baseVertex, draw.minIndex,
                                                         draw.vertexCount, draw.startIndex, draw.primitiveCount);
        if (FAILED(result))
            Failed(result);
    }

private:
    // A new placement into the cache and its constants sent.
    void Place(const Matrix34& world);
    // Reports the failed draw.
    [[noreturn]] static void Failed(int32_t result);

    eRenderDevice& device_;
    eDeviceCache& c_;
    IDirect3DDevice9& raw_;
    uintptr_t vertexShader_ = 0;
};

}  // namespace xRender::xInternal
