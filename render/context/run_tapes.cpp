// A layer's change of run, and the pass's set-up after it, made from a
// tape where the same inputs made them before in the layer's draw.
#include "render/context/internal/run_tapes.h"

#include <bit>
#include <typeinfo>

#include "loombase/resource.h"
#include "render/context/internal/prepared_draw.h"
#include "render/context/internal/tape_slots.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"

namespace xRender::xInternal {

namespace {

constexpr uint32_t kCullBits = ePrimitive::CULL_CCW | ePrimitive::CULL_CW;

}  // namespace

// Slots are read only once made.
eRunTapes::eRunTapes() : slots_(new eSlot[kSlots]) { ForgetTapes(slots_.get(), kSlots); }

eRunTapes::~eRunTapes() = default;

void eRunTapes::Begin() { BeginTapes(begun_, slots_.get(), kSlots); }

bool eRunTapes::Draw(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared)
{
    bool drawnAsReplay = false;
    if (eStateTape* played = Change(layer, primitive, prepared, drawnAsReplay))
        return prepared.Execute(primitive, played, ePreparedDraw::eRunTape::kPlayed);
    return drawnAsReplay;
}

size_t eRunTapes::DrawRun(eLayer& layer, ePreparedDraw& prepared, const std::vector<ePrimitive*>& queue, size_t at)
{
    bool drawnAsReplay = false;
    // The queue is read after the change: its hooks may have queued more.
    if (eStateTape* played = Change(layer, *queue[at], prepared, drawnAsReplay))
        return prepared.ExecuteRun(*played, queue.data() + at, queue.size() - at);
    return drawnAsReplay ? prepared.ReplayRun(queue.data() + at + 1, queue.size() - at - 1) : 0;
}

eStateTape* eRunTapes::Change(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared, bool& drawnAsReplay)
{
    const xMaterial::eMaterial* last = layer.material_;
    const uint32_t lastParams = layer.id_.params;
    // The open material's run end must be the base hooks' (the next one's
    // start is, as the primitive qualifies); the fog of war's start and
    // end read more than the key holds.
    if (last == nullptr || !last->BaseHooks() || !prepared.Qualifies(primitive) ||
        P_FOGOFWAR_TYPE.Get(lastParams | primitive.params) != 0) {
        layer.RenderPrepare(&primitive);
        drawnAsReplay = prepared.Execute(primitive);
        return nullptr;
    }
    xMaterial::eMaterial* next = primitive.GetMaterial();
    const eKey key{primitive.EffectiveLights(),
                   primitive.layer.Description(),
                   lastParams,
                   primitive.params,
                   next->Id(),
                   primitive.globalLight,
                   std::bit_cast<uint32_t>(primitive.colorFactor),
                   last->Flags(),
                   next->Flags(),
                   next->AlphaWord(),
                   static_cast<uint16_t>(primitive.flags & kCullBits)};
    // The parameter bits and the materials' words tell most changes apart.
    const uint64_t bits = (uint64_t{key.lastParams} << 32 | key.params) * 0x9E3779B97F4A7C15ull;
    const uint64_t words =
        uint64_t{key.lastFlags} | uint64_t{key.nextFlags} << 16 | uint64_t{key.nextAlpha} << 32;
    const auto first = static_cast<uint32_t>((bits ^ words) * 0xC2B2AE3D27D4EB4Full >> 56);
    eSlot* taken = nullptr;
    if (eSlot* found = FindTape(slots_.get(), kSlots, kProbes, first, begun_, key, taken)) {
        // Straight only where the primitive's mesh draws next: the base
        // class's draw sets its buffers and draws.
        const xMesh::eMesh& mesh = *primitive.Mesh();
        const bool drawsNext = typeid(mesh) == typeid(xMesh::eMesh);
        if (dev->Play(*found->tape, drawsNext ? eRenderDevice::eTapeStates::kStraight
                                              : eRenderDevice::eTapeStates::kCached)) {
            ++played_;
            // The layer's run as the stretch's ChangeMaterial leaves it.
            const eLayer::eRenderId id(&primitive);
            if (!(id == layer.id_)) {
                next->AddReference();
                layer.OpenMaterial(next, id);
            }
            haze.on_ = found->hazeOn;
            return found->tape.get();
        }
        taken = found;
    }
    taken->key = key;
    drawnAsReplay = Record(*taken, layer, primitive, prepared);
    return nullptr;
}

bool eRunTapes::Record(eSlot& slot, eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared)
{
    if (slot.tape == nullptr)
        slot.tape = std::make_unique<eStateTape>();
    eStateTape& tape = *slot.tape;
    dev->Record(&tape);
    layer.RenderPrepare(&primitive);
    dev->Record(nullptr);
    slot.hazeOn = haze.on_;
    const bool drawnAsReplay = prepared.Execute(primitive, &tape, ePreparedDraw::eRunTape::kRecorded);
    // A spoiled tape is not kept.
    slot.made = tape.spoiled ? 0 : begun_;
    return drawnAsReplay;
}

}  // namespace xRender::xInternal
