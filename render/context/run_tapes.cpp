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
#include "render/device/vertex_declaration.h"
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

bool eRunTapes::Whole(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared)
{
    layer.RenderPrepare(&primitive);
    return prepared.Execute(primitive);
}

// In each of its two callers: its answers stay in registers.
[[gnu::always_inline]] inline eRunTapes::eSlot* eRunTapes::Change(eLayer& layer, ePrimitive& primitive,
                                                                  ePreparedDraw& prepared, bool& drawnAsReplay,
                                                                  bool& kept)
{
    const xMaterial::eMaterial* last = layer.material_;
    const uint32_t lastParams = layer.id_.params;
    xMaterial::eMaterial* next = primitive.GetMaterial();
    // The open material's run end must be the base hooks' (the next one's
    // start is, as the primitive qualifies); the fog of war's start and
    // end read more than the key holds.
    if (last == nullptr || !last->BaseHooks() || next == nullptr ||
        P_FOGOFWAR_TYPE.Get(lastParams | primitive.params) != 0) {
        drawnAsReplay = Whole(layer, primitive, prepared);
        return nullptr;
    }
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
    eSlot* found = FindTape(slots_.get(), kSlots, kProbes, first, begun_, key, taken);
    const xMesh::eMesh* mesh = primitive.Mesh();
    kept = found != nullptr && found->kept == begun_ && mesh == found->mesh &&
           primitive.vertexFormat == found->vertexFormat;
    // A slot is found only for a key recorded in this layer's draw, after
    // a primitive of that key qualified for its prepared draws (they are
    // on or off for the whole draw); the key's parameter bits hold the
    // shadow reception's, its alpha word the linked light, and a kept mesh
    // is one. So only the pass count and the material's hooks are left to
    // ask where the slot's set-up is kept.
    if (kept ? primitive.passCount != 1 || !next->BaseHooks() : !prepared.Qualifies(primitive)) {
        kept = false;
        drawnAsReplay = Whole(layer, primitive, prepared);
        return nullptr;
    }
    if (found != nullptr) {
        // Straight only where the primitive's mesh draws next: the base
        // class's draw sets its buffers and draws.
        const bool drawsNext = kept || typeid(*mesh) == typeid(xMesh::eMesh);
        if (dev->Play(*found->tape, drawsNext ? eRenderDevice::eTapeStates::kStraight
                                              : eRenderDevice::eTapeStates::kCached)) {
            ++played_;
            // The layer's run as the stretch's ChangeMaterial leaves it;
            // its id is the primitive's parameter bits and the material's
            // flags, both in the key.
            eLayer::eRenderId id;
            id.params = key.params;
            id.key = key.nextFlags;
            if (!(id == layer.id_)) {
                next->AddReference();
                layer.OpenMaterial(next, id);
            }
            haze.on_ = found->hazeOn;
            return found;
        }
        kept = false;
        taken = found;
    }
    taken->key = key;
    drawnAsReplay = Record(*taken, layer, primitive, prepared);
    return nullptr;
}

bool eRunTapes::Draw(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared)
{
    bool drawnAsReplay = false, kept = false;
    if (eSlot* played = Change(layer, primitive, prepared, drawnAsReplay, kept))
        return prepared.Execute(primitive, played->tape.get(), ePreparedDraw::eRunTape::kPlayed);
    return drawnAsReplay;
}

size_t eRunTapes::DrawRun(eLayer& layer, ePreparedDraw& prepared, const std::vector<ePrimitive*>& queue, size_t at)
{
    bool drawnAsReplay = false, kept = false;
    ePrimitive& primitive = *queue[at];
    // The queue is read after the change: its hooks may have queued more.
    if (eSlot* played = Change(layer, primitive, prepared, drawnAsReplay, kept)) {
        if (kept)
            return prepared.PlayedRun(*played->tape, played->declaration, queue.data() + at, queue.size() - at);
        const size_t drawn = prepared.ExecuteRun(*played->tape, queue.data() + at, queue.size() - at);
        // Played straight before a base mesh's draw, the rest of the next
        // change of these inputs on this mesh and format may go the short
        // way.
        const xMesh::eMesh& mesh = *primitive.Mesh();
        if (typeid(mesh) == typeid(xMesh::eMesh)) {
            played->kept = begun_;
            played->mesh = &mesh;
            played->vertexFormat = primitive.vertexFormat;
            played->declaration = eVertexDeclarations::Get(primitive.vertexFormat);
        }
        return drawn;
    }
    return drawnAsReplay ? prepared.ReplayRun(queue.data() + at + 1, queue.size() - at - 1) : 0;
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
