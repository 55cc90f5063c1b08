// A stretch of setter calls made again from its tape.
#include "render/device/internal/device_cache.h"
#include "render/device/internal/primitive_block.h"
#include "render/device/internal/state_tape.h"
#include "render/device/render_device.h"

namespace xRender {

void eRenderDevice::Record(xInternal::eStateTape* tape)
{
    if (tape_ != nullptr)
        tape_->stateWrites = stateWrites_ - tapeFrom_;
    tape_ = tape;
    tapeFrom_ = stateWrites_;
    if (tape != nullptr) {
        tape->Start();
        // Off, every setter goes straight to the device.
        tape->spoiled = !Caching();
    }
}

bool eRenderDevice::Play(const xInternal::eStateTape& tape)
{
    using xInternal::eStateTape;
    if (tape.spoiled || !Caching())
        return false;
    xInternal::eDeviceCache& c = *cache_;
    // Each table's entries in the order they first changed, with the last
    // value: a set of an entry already changed does not move it.
    for (uint32_t k = 0; k < tape.writeCount; ++k) {
        const eStateTape::eWrite& w = tape.writes[k];
        switch (w.table) {
        case eStateTape::kRenderState:
            c.renderStates.Set(w.index, static_cast<uint32_t>(w.value));
            c.pending |= xInternal::kPendingRenderStates;
            break;
        case eStateTape::kSamplerState:
            c.samplers[w.stage].Set(w.index, static_cast<uint32_t>(w.value));
            c.samplerStagesChanged |= 1u << w.stage;
            break;
        case eStateTape::kTexture:
            if (w.stage == 0)
                c.block.texture = false;
            c.textures.Set(w.stage, reinterpret_cast<const IDirect3DTexture9*>(w.value));
            c.pending |= xInternal::kPendingTextures;
            break;
        }
    }
    // The constants as they were set, in turn.
    for (uint32_t k = 0; k < tape.setCount; ++k) {
        const eStateTape::eConstantSet& s = tape.sets[k];
        const float* data = tape.registers + 4 * s.at;
        if (s.pixel) {
            if (xInternal::ePrimitiveBlock::TouchesPixelPart(s.start, s.count))
                c.block.pixel = false;
            c.pixelConstants.Set(s.start, data, s.count);
            c.pending |= xInternal::kPendingPixelConstants;
        } else {
            if (xInternal::ePrimitiveBlock::TouchesVertexPart(s.start, s.count))
                c.block.vertex = false;
            c.vertexConstants.Set(s.start, data, s.count);
            c.pending |= xInternal::kPendingVertexConstants;
        }
    }
    if (tape.setsVertexShader)
        c.vertexShader = tape.vertexShader;
    if (tape.setsPixelShader)
        c.pixelShader = tape.pixelShader;
    stateWrites_ += tape.stateWrites;
    return true;
}

}  // namespace xRender
