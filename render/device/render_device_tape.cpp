// A stretch of setter calls made again from its tape.
#include <bit>
#include <cassert>

#include "render/device/internal/device_cache.h"
#include "render/device/internal/device_settings.h"
#include "render/device/internal/primitive_block.h"
#include "render/device/internal/state_tape.h"
#include "render/device/render_device.h"

namespace xRender {

namespace {

using xInternal::eStateTape;

// The textures and constant sets of one stretch, in turn, marking the
// parts of the primitive block they overwrite as the setters mark them.
[[gnu::always_inline]] inline void PlayStretch(xInternal::eDeviceCache& c, const eStateTape& tape,
                                               uint32_t fromTexture, uint32_t toTexture, uint32_t fromSet,
                                               uint32_t toSet)
{
    for (uint32_t k = fromTexture; k < toTexture; ++k) {
        const eStateTape::eTextureSet& t = tape.textures[k];
        if (t.stage == 0)
            c.block.texture = false;
        xInternal::SetTexture(c, t.stage, reinterpret_cast<const IDirect3DTexture9*>(t.texture));
    }
    for (uint32_t k = fromSet; k < toSet; ++k) {
        const eStateTape::eConstantSet& s = tape.sets[k];
        const float* data = tape.registers + 4 * s.at;
        if (s.pixel) {
            if (xInternal::ePrimitiveBlock::TouchesPixelPart(s.start, s.count))
                c.block.pixel = false;
            xInternal::SetConstants(c, c.pixelConstants, xInternal::kPendingPixelConstants, s.start, data, s.count);
        } else {
            if (xInternal::ePrimitiveBlock::TouchesVertexPart(s.start, s.count))
                c.block.vertex = false;
            xInternal::SetConstants(c, c.vertexConstants, xInternal::kPendingVertexConstants, s.start, data,
                                    s.count);
        }
    }
}

}  // namespace

void eRenderDevice::Record(xInternal::eStateTape* tape)
{
    if (tape_ != nullptr) {
        tape_->stateWrites += stateWrites_ - tapeFrom_;
        tape_->Lay();
    }
    tape_ = tape;
    tapeFrom_ = stateWrites_;
    if (tape != nullptr) {
        tape->Start();
        // Off, every setter goes straight to the device.
        tape->spoiled = !Caching();
    }
}

void eRenderDevice::RecordMore(xInternal::eStateTape* tape)
{
    Record(nullptr);
    tape_ = tape;
    tape->Next();
    if (!Caching())
        tape->spoiled = true;
}

namespace {

// Whether a tape's states may go straight to the device: nothing waits in
// either table, so the draw's apply would find the tape's entries alone
// there and send them in the order they are laid out in, each that
// differs from what the device holds.
bool StatesGoStraight(const xInternal::eDeviceCache& c)
{
    return (c.pending & xInternal::kPendingRenderStates) == 0 && c.samplerStagesChanged == 0;
}

// The tape's state at `s` straight to the device where it differs.
[[gnu::always_inline]] inline void PlayStraight(xInternal::eDeviceCache& c, IDirect3DDevice9& device,
                                                const eStateTape& tape, const eStateTape::eState* s)
{
    if (s < tape.states + tape.renderStates) {
        c.renderStates.SetApplied(s->index, s->value, [&device](uint32_t state, uint32_t value) {
            device.SetRenderState(static_cast<D3DRENDERSTATETYPE>(state), value);
        });
        return;
    }
    const uint32_t stage = s->stage;
    c.samplers[stage].SetApplied(s->index, s->value, [&device, stage](uint32_t type, uint32_t value) {
        device.SetSamplerState(stage, static_cast<D3DSAMPLERSTATETYPE>(type), value);
    });
}

}  // namespace

bool eRenderDevice::Play(const xInternal::eStateTape& tape, eTapeStates states)
{
    if (tape.spoiled || !xInternal::StateCaching())
        return false;
    xInternal::eDeviceCache& c = *cache_;
    const eStateTape::eState* const render = tape.states;
    const eStateTape::eState* const sampler = render + tape.renderStates;
    const eStateTape::eState* const end = sampler + tape.samplerStates;
    if (states == eTapeStates::kStraight && StatesGoStraight(c)) {
        IDirect3DDevice9& device = *device_;
        for (const eStateTape::eState* s = render; s != end; ++s)
            PlayStraight(c, device, tape, s);
    } else {
        // Into the tables in the order they first changed: laid out, that
        // is from the last entry to the first. A set of an entry already
        // changed does not move it.
        if (tape.renderStates != 0)
            c.pending |= xInternal::kPendingRenderStates;
        for (uint32_t k = tape.renderStates; k-- > 0;)
            c.renderStates.Set(render[k].index, render[k].value);
        for (uint32_t k = tape.samplerStates; k-- > 0;) {
            c.samplers[sampler[k].stage].Set(sampler[k].index, sampler[k].value);
            c.samplerStagesChanged |= 1u << sampler[k].stage;
        }
    }
    PlayStretch(c, tape, 0, tape.firstTextures, 0, tape.firstSets);
    if (tape.setsVertexShader)
        c.vertexShader = tape.vertexShader;
    if (tape.setsPixelShader)
        c.pixelShader = tape.pixelShader;
    stateWrites_ += tape.stateWrites;
    return true;
}

bool eRenderDevice::PlayStates(const xInternal::eStateTape& tape, uint32_t picks)
{
    xInternal::eDeviceCache& c = *cache_;
    if (tape.spoiled || !xInternal::StateCaching() || !StatesGoStraight(c))
        return false;
    static_assert(eStateTape::kMostWrites <= 32, "a bit of the picks for each state");
    IDirect3DDevice9& device = *device_;
    for (; picks != 0; picks &= picks - 1) {
        const uint32_t k = static_cast<uint32_t>(std::countr_zero(picks));
        assert(k < tape.renderStates + tape.samplerStates);
        PlayStraight(c, device, tape, tape.states + k);
    }
    stateWrites_ += tape.stateWrites;
    return true;
}

void eRenderDevice::PlayRest(xInternal::eStateTape& tape)
{
    xInternal::eDeviceCache& c = *cache_;
    const uint64_t vertexChanges = c.vertexConstants.Changes();
    const uint64_t pixelChanges = c.pixelConstants.Changes();
    if ((!tape.restVertex || tape.restVertexChanges == vertexChanges) &&
        (!tape.restPixel || tape.restPixelChanges == pixelChanges)) {
        // The sets would set no register; they mark the block's parts they
        // reach all the same. What they would mark to send is marked
        // already: registers changed since the last send are always so.
        PlayStretch(c, tape, tape.firstTextures, tape.textureCount, 0, 0);
        if (tape.restVertexPart)
            c.block.vertex = false;
        if (tape.restPixelPart)
            c.block.pixel = false;
        return;
    }
    PlayStretch(c, tape, tape.firstTextures, tape.textureCount, tape.firstSets, tape.setCount);
    // Counted from before the play: one that set a register counts for none.
    tape.restVertexChanges = vertexChanges;
    tape.restPixelChanges = pixelChanges;
}

}  // namespace xRender
