// A layer's draws of primitives that ask for what the last one asked for.
#include "render/context/internal/prepared_draw.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <typeinfo>

#include "render/context/internal/pass_tapes.h"
#include "render/context/internal/primitive_prefetch.h"
#include "render/context/internal/run_tapes.h"
#include "render/context/primitive.h"
#include "render/device/internal/bound_run.h"
#include "render/device/internal/same_bits.h"
#include "render/device/render_device.h"
#include "render/device/vertex_declaration.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"

namespace xRender::xInternal {

namespace {

// How many queue places ahead a run fetches. A run primitive's own work
// is short next to the wait for its lines, so the fetch goes further
// ahead than other walks over the queue.
constexpr size_t kRunAhead = 16;

// The bits of a primitive's words from its vertex format to its lights
// that a run asks for: all but its depth's and the extra word's.
alignas(16) constexpr uint32_t kAskedMask[12] = {~0u, 0u, ~0u, ~0u, 0xFFFFu, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};

// Two colours as one word: the compiler compares the four bytes of the
// defaulted == one by one.
bool SameColor(const eRGBAColor& a, const eRGBAColor& b)
{
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

}  // namespace

ePreparedDraw::ePreparedDraw(bool enabled, ePassTapes* tapes) : enabled_(enabled), tapes_(tapes)
{
    if (tapes_ != nullptr)
        tapes_->Begin();
}

bool ePreparedDraw::Qualifies(const ePrimitive& primitive) const
{
    const xMaterial::eMaterial* material = primitive.GetMaterial();
    return enabled_ && primitive.passCount == 1 && primitive.Mesh() != nullptr && material != nullptr &&
           material->BaseHooks() && !material->LinkedLight() && P_SHADOW_TYPE.Get(primitive.params) == 0;
}

bool ePreparedDraw::SameAsked(const ePrimitive& p) const
{
    return p.params == asked_.params && p.flags == asked_.flags && p.globalLight == asked_.globalLight &&
           p.vertexFormat == asked_.vertexFormat && p.EffectiveLights() == asked_.lights &&
           SameColor(p.colorFactor, colorFactor_) && p.layer.Description() == layer_ && p.passCount == 1;
}

bool ePreparedDraw::Same(const ePrimitive& p) const
{
    // Materials of the base hooks with the same flags and alpha word set
    // the same in the pass but for their own block.
    const xMaterial::eMaterial* m = p.GetMaterial();
    return m != nullptr && SameAsked(p) && p.Mesh() != nullptr && Alike(*m);
}

bool ePreparedDraw::Alike(const xMaterial::eMaterial& m) const
{
    return m.Flags() == materialFlags_ && m.AlphaWord() == alphaWord_ && m.BaseHooks();
}

void ePreparedDraw::DrawBase(const ePrimitive& primitive)
{
    bound_.baseVertex = primitive.baseVertex;
    const uint32_t vertices = primitive.vertexCount != 0 ? static_cast<uint32_t>(primitive.vertexCount) : meshVertices_;
    dev->DrawBound(bound_, primitive.type, static_cast<uint32_t>(primitive.firstVertex), vertices,
                   static_cast<uint32_t>(primitive.firstFace * 3), static_cast<uint32_t>(primitive.faceCount));
}

void ePreparedDraw::KnowMesh(const xMesh::eMesh& mesh, bool base)
{
    asked_.mesh = &mesh;
    lastMeshBase_ = base;
    bound_.indices = mesh.IndexBuffer();
    bound_.vertices = mesh.VertexBuffer();
    bound_.stride = static_cast<uint32_t>(mesh.VertexSize());
    meshVertices_ = static_cast<uint32_t>(mesh.VertexCount());
}

void ePreparedDraw::Keep(const ePrimitive& p, const IDirect3DVertexDeclaration9* declaration, uintptr_t vertexShader,
                         uintptr_t pixelShader, uint32_t writes)
{
    kept_ = true;
    refused_ = nullptr;
    asked_.params = p.params;
    asked_.flags = p.flags;
    asked_.globalLight = p.globalLight;
    asked_.vertexFormat = p.vertexFormat;
    asked_.lights = p.EffectiveLights();
    colorFactor_ = p.colorFactor;
    layer_ = p.layer.Description();
    materialFlags_ = p.GetMaterial()->Flags();
    alphaWord_ = p.GetMaterial()->AlphaWord();
    bound_.declaration = declaration;
    bound_.vertexShader = vertexShader;
    bound_.pixelShader = pixelShader;
    writes_ = writes;
}

ePreparedDraw::eLead ePreparedDraw::AlikeLead(const ePrimitive& p) const
{
    // Its textures loaded, nothing is read before its draw; of the last
    // mesh, its block set as Replay sets it, it draws as the run's do: the
    // block in force is its own from then on.
    const xMaterial::eMaterial* material = p.GetMaterial();
    if (material == nullptr || !SameAsked(p) || !Alike(*material))
        return eLead::kNever;
    return material != asked_.material && p.Mesh() == asked_.mesh && material->TexturesLoaded() ? eLead::kAlike
                                                                                             : eLead::kNot;
}

eBoundDraw ePreparedDraw::Take(const ePrimitive& p) const
{
    const uint32_t vertices = p.vertexCount != 0 ? static_cast<uint32_t>(p.vertexCount) : meshVertices_;
    return {&p.transform,
            p.baseVertex,
            p.type,
            static_cast<uint32_t>(p.firstVertex),
            vertices,
            static_cast<uint32_t>(p.firstFace * 3),
            static_cast<uint32_t>(p.faceCount)};
}

bool ePreparedDraw::RunsAsTested(const ePrimitive& p) const
{
    return p.GetMaterial() == asked_.material && p.Mesh() == asked_.mesh && SameAsked(p);
}

bool ePreparedDraw::Runs(const ePrimitive& p) const
{
    const bool runs = SameMaskedBits<sizeof(eAsked)>(&p.vertexFormat, &asked_, kAskedMask) &&
                      SameColor(p.colorFactor, colorFactor_) && p.layer.Description() == layer_;
    assert(runs == RunsAsTested(p));
    return runs;
}

bool ePreparedDraw::ReplayKept(ePrimitive& primitive)
{
    if (!kept_ || dev->StateWrites() != writes_ || !Same(primitive))
        return false;
    // What the pass sets that depends on the primitive alone; the rest
    // holds what the kept primitive's pass left.
    xMaterial::eMaterial* material = primitive.GetMaterial();
    // The block of the material that sent the last one in this draw, its
    // textures, texture transform and luminosity as they were: only the
    // placement may differ.
    const bool loaded = material->LoadTextures();
    if (loaded) {
        // Bitmaps were read: what is known of the last mesh is not trusted.
        asked_.mesh = nullptr;
    }
    if (loaded || material != asked_.material || !dev->SetPrimitivePlacement(material, primitive.transform))
        material->SetupPrimitiveBlock(primitive);
    asked_.material = material;
    ++replayed_;
    xMesh::eMesh* mesh = primitive.Mesh();
    if (mesh != asked_.mesh)
        KnowMesh(*mesh, typeid(*mesh) == typeid(xMesh::eMesh));
    if (lastMeshBase_) {
        // The base mesh's draw with the layout and the pair, in one call.
        DrawBase(primitive);
        return true;
    }
    asked_.mesh = nullptr;
    dev->SetVertexFormat(primitive.vertexFormat);
    dev->SetVertexShader(bound_.vertexShader);
    dev->SetPixelShader(bound_.pixelShader);
    // A state its mesh's draw sets shows at the next primitive's test.
    mesh->Draw(primitive);
    dev->ResetBindings();
    return true;
}

size_t ePreparedDraw::ReplayRun(ePrimitive* const* next, size_t count, const eLeadOn* leadOn)
{
    // The last replay, or the last primitive drawn the whole way, drew a
    // base mesh of the block's material with its bindings (a last mesh is
    // known only then: a pass that drew otherwise and another class's draw
    // forget it), and nothing has been set since.
    if (asked_.mesh == nullptr || dev->StateWrites() != writes_)
        return 0;
    return Run(next, count, false, leadOn);
}

size_t ePreparedDraw::ExecuteRun(eStateTape& played, ePrimitive* const* run, size_t count, const eLeadOn* leadOn)
{
    if (!SetUp(*run[0], &played, eRunTape::kPlayed))
        return 0;
    // Its draw is not a replay.
    --replayed_;
    return Run(run, count, true, leadOn) - 1;
}

size_t ePreparedDraw::PlayedRun(eStateTape& played, const IDirect3DVertexDeclaration9* declaration,
                                ePrimitive* const* run, size_t count, const eLeadOn* leadOn)
{
    // SetUp's way for a played tape and a base mesh, less what the caller
    // knows.
    ePrimitive& lead = *run[0];
    xMaterial::eMaterial* material = lead.GetMaterial();
    const xMesh::eMesh& mesh = *lead.Mesh();
    assert(Qualifies(lead) && typeid(mesh) == typeid(xMesh::eMesh) &&
           declaration == eVertexDeclarations::Get(lead.vertexFormat));
    if (!material->TexturesLoaded())
        material->LoadTextures();
    material->SetupPrimitiveBlock(lead);
    dev->PlayRest(played);
    asked_.material = material;
    Keep(lead, declaration, dev->PendingVertexShader(), dev->PendingPixelShader(), dev->StateWrites());
    KnowMesh(mesh, true);
    --replayed_;
    return Run(run, count, true, leadOn) - 1;
}

// Apart from SameBlock's callers, which call it last and so keep nothing
// for it.
[[gnu::noinline]] bool ePreparedDraw::FindSameBlock(eSameBlocks::ePair& pair, const xMaterial::eMaterial& a,
                                                    const xMaterial::eMaterial& b) const
{
    const auto x = reinterpret_cast<uintptr_t>(&a), y = reinterpret_cast<uintptr_t>(&b);
    pair = {std::min(x, y), std::max(x, y), sameBlocks_.run, a.SameBlock(b)};
    return pair.same;
}

// In its callers, which find most pairs found before.
[[gnu::always_inline]] inline bool ePreparedDraw::SameBlock(const xMaterial::eMaterial& a,
                                                            const xMaterial::eMaterial& b)
{
    if (!running_)
        return a.SameBlock(b);
    const auto x = reinterpret_cast<uintptr_t>(&a), y = reinterpret_cast<uintptr_t>(&b);
    const uintptr_t low = std::min(x, y), high = std::max(x, y);
    const uint64_t mixed = (low ^ high * 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
    eSameBlocks::ePair& pair = sameBlocks_.pairs[mixed >> 60];
    if (pair.run == sameBlocks_.run && pair.low == low && pair.high == high)
        return pair.same;
    return FindSameBlock(pair, a, b);
}

bool ePreparedDraw::Switchable(const ePrimitive& p, const IDirect3DVertexDeclaration9* declaration)
{
    const xMaterial::eMaterial* material = p.GetMaterial();
    if (!kept_ || !lastMeshBase_ || asked_.mesh != p.Mesh() || bound_.declaration != declaration ||
        dev->StateWrites() != writes_ || !material->TexturesLoaded())
        return false;
    const eBoundRun run(*dev);
    return run.InForce(asked_.material) && (material == asked_.material || SameBlock(*material, *asked_.material));
}

// In both its callers, one of them the run's loop.
[[gnu::always_inline]] inline void ePreparedDraw::TakeLead(eBoundRun& run, const ePrimitive& lead)
{
    xMaterial::eMaterial* material = lead.GetMaterial();
    run.HandOver(asked_.material, material);
    asked_.material = material;
    // The tape's layout and shader pair are the change's in force.
    Keep(lead, bound_.declaration, bound_.vertexShader, bound_.pixelShader, dev->StateWrites());
    // Its draw is not a replay.
    --replayed_;
}

size_t ePreparedDraw::SwitchRun(ePrimitive* const* run, size_t count, const eLeadOn* leadOn)
{
    assert(run[0]->GetMaterial()->TexturesLoaded() && run[0]->Mesh() == asked_.mesh);
    eBoundRun handOver(*dev);
    TakeLead(handOver, *run[0]);
    return Run(run, count, false, leadOn) - 1;
}

size_t ePreparedDraw::Run(ePrimitive* const* next, size_t count, bool setUp, const eLeadOn* leadOn)
{
    // Textures loaded by the last draw's material stay loaded: nothing
    // but the device runs until the run ends. The block's material passed
    // the replay's test of its flags, alpha word and hooks (or is the kept
    // one's), and cannot change before the run ends, so a primitive of
    // that material and of the last mesh is tested on its own values alone.
    // Each is drawn as soon as it passes.
    eBoundRun run(*dev);
    size_t drawn = 0;
    // Whether a first draw of the run was made (Begin, BeginPlaced).
    bool begun = false;
    // Nothing but the run's own calls runs until it ends: the materials'
    // blocks stay as they are, and what is found of them is kept so long.
    running_ = true;
    if (++sameBlocks_.run == 0) {
        // Counted round: no pair may seem found in this run.
        for (eSameBlocks::ePair& pair : sameBlocks_.pairs)
            pair.run = 0;
        sameBlocks_.run = 1;
    }
    // Each place of the run, the lead's too, fetches the one kRunAhead
    // after it.
    const auto fetchAhead = [&] {
        if (drawn + kRunAhead < count)
            PrefetchForDraw(next[drawn + kRunAhead]);
    };
    // The primitives after a draw begun, as long as they go on its run.
    const auto goOn = [&] {
        for (++drawn; drawn < count; ++drawn) {
            fetchAhead();
            const ePrimitive& p = *next[drawn];
            if (!Runs(p))
                break;
            run.Draw(Take(p));
        }
    };
    fetchAhead();
    if (setUp) {
        // Set up the whole way just now, it begins the run where the run
        // can take its placement, and is drawn alone where not; a run may
        // go on from it either way.
        // Its block was set with its placement after anything else that
        // set the registers.
        bound_.baseVertex = next[0]->baseVertex;
        if (run.BeginPlaced(asked_.material, bound_, Take(*next[0]))) {
            begun = true;
            goOn();
        } else {
            DrawBase(*next[0]);
            drawn = 1;
        }
    }
    while (drawn < count) {
        ePrimitive& lead = *next[drawn];
        if (Runs(lead)) {
            if (!run.Begin(asked_.material, bound_, Take(lead)))
                break;
            begun = true;
            goOn();
            continue;
        }
        // A material alike goes on with its own block (its block placed
        // it), drawn alone as Replay draws it where the run cannot take it.
        if (const eLead alike = AlikeLead(lead); alike != eLead::kAlike) {
            // Its change made as the run goes on, it takes the block in
            // force over and draws as any primitive of the run.
            if (alike == eLead::kNever && begun && leadOn != nullptr &&
                leadOn->changes->LeadOn(*leadOn->layer, lead, *this)) {
                TakeLead(run, lead);
                run.Draw(Take(lead));
                goOn();
                continue;
            }
            if (alike == eLead::kNever)
                refused_ = &lead;
            break;
        }
        xMaterial::eMaterial* material = lead.GetMaterial();
        const xMaterial::eMaterial* before = asked_.material;
        if (before != nullptr && dev->StateWrites() == writes_ && SameBlock(*material, *before) &&
            run.Pass(before, material)) {
            // Nothing was set since the last draw, and the block in force
            // is the lead's but for the placement: once the run has begun,
            // it draws as any primitive of the run.
            asked_.material = material;
            if (begun)
                run.Draw(Take(lead));
            else if (!run.Begin(material, bound_, Take(lead)))
                break;
            begun = true;
            goOn();
            continue;
        }
        material->SetupPrimitiveBlock(lead);
        asked_.material = material;
        bound_.baseVertex = lead.baseVertex;
        if (dev->StateWrites() != writes_ || !run.BeginPlaced(asked_.material, bound_, Take(lead))) {
            DrawBase(lead);
            ++drawn;
            break;
        }
        begun = true;
        goOn();
    }
    running_ = false;
    replayed_ += static_cast<uint32_t>(drawn);
    return drawn;
}

bool ePreparedDraw::Execute(ePrimitive& primitive, eStateTape* run, eRunTape how)
{
    if (!SetUp(primitive, run, how))
        return false;
    DrawBase(primitive);
    return true;
}

bool ePreparedDraw::SetUp(ePrimitive& primitive, eStateTape* run, eRunTape how)
{
    kept_ = false;
    asked_.material = nullptr;
    asked_.mesh = nullptr;
    // A run change's tape is given for a primitive that qualifies only.
    assert(run == nullptr || Qualifies(primitive));
    if (run == nullptr && !Qualifies(primitive)) {
        primitive.Execute();
        return false;
    }
    // ePrimitive::Execute for one pass, with what the pass left taken
    // before the mesh draws: a state the draw, the pass's end or the reset
    // sets shows at the next primitive's test.
    xMaterial::eMaterial* material = primitive.GetMaterial();
    xMesh::eMesh* mesh = primitive.Mesh();
    const bool base = typeid(*mesh) == typeid(xMesh::eMesh);
    IDirect3DVertexDeclaration9* declaration = eVertexDeclarations::Get(primitive.vertexFormat);
    // A played tape, the textures' load and the block read no layout and
    // send nothing, so a base mesh's bound draw, which carries the layout,
    // is the first to use it; any other draw finds it set.
    if (run == nullptr || how != eRunTape::kPlayed || !base)
        dev->SetVertexDeclaration(declaration);
    if (run == nullptr && tapes_ == nullptr)
        material->PassBegin(0, primitive);
    else {
        // The base hooks' first pass, its states after the block from a
        // tape: the rest of a run change's, or one where a pass of the
        // same inputs set them before.
        material->LoadTextures();
        material->SetupPrimitiveBlock(primitive);
        if (run == nullptr)
            tapes_->Set(*material, primitive);
        else if (how == eRunTape::kPlayed)
            dev->PlayRest(*run);
        else {
            dev->RecordMore(run);
            material->PassStates(0, primitive);
            dev->Record(nullptr);
        }
    }
    asked_.material = material;
    Keep(primitive, declaration, dev->PendingVertexShader(), dev->PendingPixelShader(), dev->StateWrites());
    if (base) {
        // Left for the base mesh's draw and the reset after it, in one
        // call: the layout is the format's, the pair the pass's. The base
        // hook's end of the one pass without shadow reception sets nothing, so
        // the device ends as a replay of it leaves it, and a run may go on
        // from it.
        KnowMesh(*mesh, true);
        return true;
    }
    mesh->Draw(primitive);
    material->PassEnd(0, primitive);
    dev->ResetBindings();
    return false;
}

}  // namespace xRender::xInternal
