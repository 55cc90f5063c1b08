// A layer's change of run, and the pass's set-up after it, made from a
// tape where the same inputs made them before in the layer's draw.
#include "render/context/internal/run_tapes.h"

#include <algorithm>
#include <bit>
#include <cstring>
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

// Two tapes that would leave the same textures, constants and shaders and
// mark the same of the primitive block's parts: all but their render and
// sampler states and their counts of state calls.
bool SameButStates(const eStateTape& a, const eStateTape& b)
{
    if (a.setsVertexShader != b.setsVertexShader || a.setsPixelShader != b.setsPixelShader ||
        (a.setsVertexShader && a.vertexShader != b.vertexShader) ||
        (a.setsPixelShader && a.pixelShader != b.pixelShader) || a.firstTextures != b.firstTextures ||
        a.textureCount != b.textureCount || a.firstSets != b.firstSets || a.setCount != b.setCount ||
        a.registerCount != b.registerCount || a.restVertex != b.restVertex || a.restPixel != b.restPixel ||
        a.restVertexPart != b.restVertexPart || a.restPixelPart != b.restPixelPart)
        return false;
    for (uint32_t k = 0; k < a.textureCount; ++k)
        if (a.textures[k].stage != b.textures[k].stage || a.textures[k].texture != b.textures[k].texture)
            return false;
    for (uint32_t k = 0; k < a.setCount; ++k)
        if (a.sets[k].pixel != b.sets[k].pixel || a.sets[k].start != b.sets[k].start ||
            a.sets[k].count != b.sets[k].count || a.sets[k].at != b.sets[k].at)
            return false;
    // Bit for bit, as the registers take them.
    return std::memcmp(a.registers, b.registers, sizeof(float) * 4 * a.registerCount) == 0;
}

bool SameState(const eStateTape::eState& a, const eStateTape::eState& b)
{
    return a.index == b.index && a.stage == b.stage && a.value == b.value;
}

// Two tapes' render and sampler states, laid out alike.
bool SameStates(const eStateTape& a, const eStateTape& b)
{
    return a.renderStates == b.renderStates && a.samplerStates == b.samplerStates &&
           std::equal(a.states, a.states + a.renderStates + a.samplerStates, b.states, SameState);
}

// What SameButStates and SameStates compare, mixed into a word.
uint64_t ContentHash(const eStateTape& t)
{
    uint64_t h = 0xCBF29CE484222325ull;
    const auto mix = [&h](uint64_t word) { h = (h ^ word) * 0x100000001B3ull; };
    mix(uint64_t{t.renderStates} | uint64_t{t.samplerStates} << 16 | uint64_t{t.textureCount} << 32 |
        uint64_t{t.setCount} << 48);
    mix(uint64_t{t.firstTextures} | uint64_t{t.firstSets} << 16 | uint64_t{t.registerCount} << 32);
    mix(uint64_t{t.setsVertexShader} | uint64_t{t.setsPixelShader} << 1 | uint64_t{t.restVertex} << 2 |
        uint64_t{t.restPixel} << 3 | uint64_t{t.restVertexPart} << 4 | uint64_t{t.restPixelPart} << 5);
    mix(t.setsVertexShader ? t.vertexShader : 0);
    mix(t.setsPixelShader ? t.pixelShader : 0);
    for (uint32_t k = 0; k < t.renderStates + t.samplerStates; ++k)
        mix(uint64_t{t.states[k].index} | uint64_t{t.states[k].stage} << 16 | uint64_t{t.states[k].value} << 32);
    for (uint32_t k = 0; k < t.textureCount; ++k)
        mix(t.textures[k].texture ^ t.textures[k].stage);
    for (uint32_t k = 0; k < t.setCount; ++k)
        mix(uint64_t{t.sets[k].pixel} | uint64_t{t.sets[k].start} << 8 | uint64_t{t.sets[k].count} << 24 |
            uint64_t{t.sets[k].at} << 40);
    for (uint32_t k = 0; k < 4 * t.registerCount; ++k)
        mix(std::bit_cast<uint32_t>(t.registers[k]));
    return h;
}

}  // namespace

// Slots are read only once made.
eRunTapes::eRunTapes() : slots_(new eSlot[kSlots]), contents_(std::make_unique<eContents>())
{
    ForgetTapes(slots_.get(), kSlots);
}

eRunTapes::~eRunTapes() = default;

void eRunTapes::Begin()
{
    BeginTapes(begun_, slots_.get(), kSlots);
    inForce_ = kNoContent;
}

uint32_t eRunTapes::Content(const eStateTape& tape)
{
    eContents& c = *contents_;
    const uint64_t hash = ContentHash(tape);
    for (uint32_t k = 0; k < c.count; ++k)
        if (c.hashes[k] == hash && SameStates(c.tapes[k], tape) && SameButStates(c.tapes[k], tape))
            return k;
    if (c.count == kContents)
        return kNoContent;
    c.hashes[c.count] = hash;
    c.tapes[c.count] = tape;
    c.known[c.count] = 0;
    c.alike[c.count] = 0;
    return c.count++;
}

void eRunTapes::FindAlike(uint32_t to, uint32_t from)
{
    eContents& c = *contents_;
    c.known[to] |= 1u << from;
    const eStateTape& before = c.tapes[from];
    const eStateTape& tape = c.tapes[to];
    if (!SameButStates(tape, before))
        return;
    c.alike[to] |= 1u << from;
    // A state the other holds with the same value was sent or found held
    // by its play, and nothing changed it since.
    uint32_t picks = 0;
    for (uint32_t k = 0; k < tape.renderStates + tape.samplerStates; ++k) {
        const bool sampler = k >= tape.renderStates;
        const eStateTape::eState* first = before.states + (sampler ? before.renderStates : 0);
        const eStateTape::eState* last = before.states + before.renderStates + (sampler ? before.samplerStates : 0);
        const eStateTape::eState& s = tape.states[k];
        if (std::none_of(first, last, [&s](const eStateTape::eState& b) { return SameState(b, s); }))
            picks |= 1u << k;
    }
    c.picks[to][from] = picks;
}

// In its one caller: most pairs were found before.
[[gnu::always_inline]] inline bool eRunTapes::Alike(uint32_t to, uint32_t from, uint32_t& picks)
{
    const eContents& c = *contents_;
    if ((c.known[to] >> from & 1) == 0)
        FindAlike(to, from);
    if ((c.alike[to] >> from & 1) == 0)
        return false;
    picks = c.picks[to][from];
    return true;
}

bool eRunTapes::Whole(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared)
{
    layer.RenderPrepare(&primitive);
    return prepared.Execute(primitive);
}

// In each of its two callers: its answers stay in registers.
[[gnu::always_inline]] inline eRunTapes::eLook eRunTapes::Look(const eLayer& layer, const ePrimitive& primitive,
                                                               const ePreparedDraw& prepared)
{
    eLook look;
    const xMaterial::eMaterial* last = layer.material_;
    const uint32_t lastParams = layer.id_.params;
    const xMaterial::eMaterial* next = primitive.GetMaterial();
    // The open material's run end must be the base hooks' (the next one's
    // start is, as the primitive qualifies); the fog of war's start and
    // end read more than the key holds.
    if (last == nullptr || !last->BaseHooks() || next == nullptr ||
        P_FOGOFWAR_TYPE.Get(lastParams | primitive.params) != 0)
        return look;
    look.key = {primitive.EffectiveLights(),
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
    const eKey& key = look.key;
    // The parameter bits and the materials' words tell most changes apart.
    const uint64_t bits = (uint64_t{key.lastParams} << 32 | key.params) * 0x9E3779B97F4A7C15ull;
    const uint64_t words =
        uint64_t{key.lastFlags} | uint64_t{key.nextFlags} << 16 | uint64_t{key.nextAlpha} << 32;
    const auto first = static_cast<uint32_t>((bits ^ words) * 0xC2B2AE3D27D4EB4Full >> 56);
    look.found = FindTape(slots_.get(), kSlots, kProbes, first, begun_, key, look.taken);
    const xMesh::eMesh* mesh = primitive.Mesh();
    look.kept = look.found != nullptr && look.found->kept == begun_ && mesh == look.found->mesh &&
                primitive.vertexFormat == look.found->vertexFormat;
    // A slot is found only for a key recorded in this layer's draw, after
    // a primitive of that key qualified for its prepared draws (they are
    // on or off for the whole draw); the key's parameter bits hold the
    // shadow reception's, its alpha word the linked light, and a kept mesh
    // is one. So only the pass count and the material's hooks are left to
    // ask where the slot's set-up is kept.
    look.taped = look.kept ? primitive.passCount == 1 && next->BaseHooks() : prepared.Qualifies(primitive);
    if (!look.taped)
        look.kept = false;
    return look;
}

void eRunTapes::Opened(eLayer& layer, ePrimitive& primitive, const eSlot& played)
{
    ++played_;
    inForce_ = played.content;
    // The layer's run as the stretch's ChangeMaterial leaves it; its id is
    // the primitive's parameter bits and the material's flags, both in the
    // key.
    eLayer::eRenderId id;
    id.params = played.key.params;
    id.key = played.key.nextFlags;
    if (!(id == layer.id_)) {
        primitive.GetMaterial()->AddReference();
        layer.OpenMaterial(primitive.GetMaterial(), id);
    }
    haze.on_ = played.hazeOn;
}

[[gnu::always_inline]] inline bool eRunTapes::PlayAlike(const eLook& look, const ePrimitive& primitive,
                                                        ePreparedDraw& prepared)
{
    // The tape's other parts are in force already where the change in
    // force was made from one of the same but for its states.
    uint32_t picks = 0;
    return look.kept && inForce_ != kNoContent && look.found->content != kNoContent &&
           Alike(look.found->content, inForce_, picks) && prepared.Switchable(primitive, look.found->declaration) &&
           dev->PlayStates(*look.found->tape, picks);
}

bool eRunTapes::LeadOn(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared)
{
    const eLook look = Look(layer, primitive, prepared);
    if (!PlayAlike(look, primitive, prepared))
        return false;
    Opened(layer, primitive, *look.found);
    return true;
}

// In each of its two callers: its answers stay in registers.
[[gnu::always_inline]] inline eRunTapes::eSlot* eRunTapes::Change(eLayer& layer, ePrimitive& primitive,
                                                                  ePreparedDraw& prepared, bool& drawnAsReplay,
                                                                  bool& kept, bool* switched)
{
    eLook look = Look(layer, primitive, prepared);
    kept = look.kept;
    if (!look.taped) {
        inForce_ = kNoContent;
        drawnAsReplay = Whole(layer, primitive, prepared);
        return nullptr;
    }
    if (eSlot* found = look.found) {
        const bool leadsOn = switched != nullptr && PlayAlike(look, primitive, prepared);
        if (switched != nullptr)
            *switched = leadsOn;
        // Straight only where the primitive's mesh draws next: the base
        // class's draw sets its buffers and draws.
        const xMesh::eMesh& mesh = *primitive.Mesh();
        const bool drawsNext = kept || typeid(mesh) == typeid(xMesh::eMesh);
        if (leadsOn || dev->Play(*found->tape, drawsNext ? eRenderDevice::eTapeStates::kStraight
                                                        : eRenderDevice::eTapeStates::kCached)) {
            Opened(layer, primitive, *found);
            return found;
        }
        kept = false;
        look.taken = found;
    }
    look.taken->key = look.key;
    drawnAsReplay = Record(*look.taken, layer, primitive, prepared);
    return nullptr;
}

bool eRunTapes::Draw(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared)
{
    bool drawnAsReplay = false, kept = false;
    if (eSlot* played = Change(layer, primitive, prepared, drawnAsReplay, kept, nullptr))
        return prepared.Execute(primitive, played->tape.get(), ePreparedDraw::eRunTape::kPlayed);
    return drawnAsReplay;
}

size_t eRunTapes::DrawRun(eLayer& layer, ePreparedDraw& prepared, const std::vector<ePrimitive*>& queue, size_t at)
{
    bool drawnAsReplay = false, kept = false, switched = false;
    ePrimitive& primitive = *queue[at];
    // The queue is read after the change: its hooks may have queued more.
    if (eSlot* played = Change(layer, primitive, prepared, drawnAsReplay, kept, &switched)) {
        const ePreparedDraw::eLeadOn leadOn{this, &layer};
        if (switched)
            return prepared.SwitchRun(queue.data() + at, queue.size() - at, &leadOn);
        if (kept)
            return prepared.PlayedRun(*played->tape, played->declaration, queue.data() + at, queue.size() - at,
                                      &leadOn);
        const size_t drawn = prepared.ExecuteRun(*played->tape, queue.data() + at, queue.size() - at, &leadOn);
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
    if (!drawnAsReplay)
        return 0;
    const ePreparedDraw::eLeadOn leadOn{this, &layer};
    return prepared.ReplayRun(queue.data() + at + 1, queue.size() - at - 1, &leadOn);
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
    slot.content = tape.spoiled ? kNoContent : Content(tape);
    inForce_ = slot.content;
    return drawnAsReplay;
}

}  // namespace xRender::xInternal
