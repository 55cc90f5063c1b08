#pragma once
// Internal to the render library: a layer's draw of one primitive after
// another, where a primitive that asks for what the last one asked for
// does not go through the material's pass again. A primitive qualifies
// when its material runs the base hooks alone, in one pass, without a
// linked light or shadow reception, with a mesh. Once such a primitive has
// been drawn the whole way, the next one with a material of the same flags
// and alpha word (its own textures, transform and luminosity aside), the
// same parameter bits, culling, global light, local lights, vertex format, colour factor
// and layer finds every state, constant and light register as its own
// pass would set them, so long as no state call came after that pass (the
// device counts them: the mesh's draw, the pass's end, anything between
// two primitives): only its vertex layout, its own block (the placement)
// and the shader pair are set again before its mesh draws. What is kept
// lives for one layer's draw of its queue, in which the lights, the haze
// and the shaders stay as they are. Given tapes, a primitive drawn the
// whole way sets its pass's states after the block from a tape where a
// pass of the same inputs set them before in the layer's draw
// (internal/pass_tapes.h).
//
//     xInternal::ePreparedDraw prepared(dev->StateCached(), &tapes);
//     for (size_t i = 0; i < queue.size();) {
//         ePrimitive* p = queue[i++];
//         if (prepared.Replay(*p)) {
//             i += prepared.ReplayRun(queue.data() + i, queue.size() - i);
//             continue;
//         }
//         RenderPrepare(p);
//         if (prepared.Execute(*p))
//             i += prepared.ReplayRun(queue.data() + i, queue.size() - i);
//     }
#include <cstddef>
#include <cstdint>

#include "base/color.h"
#include "render/device/render_device.h"
#include "render/render_api.h"

namespace xRender {
class eLayer;
class ePrimitive;
class eOperationDescription;
namespace xMaterial {
class eMaterial;
}
namespace xMesh {
class eMesh;
}
namespace xLight {
class eEffectives;
}
}  // namespace xRender

namespace xRender::xInternal {

class eBoundRun;
class ePassTapes;
class eRunTapes;
struct eStateTape;

class RENDER_API ePreparedDraw {
public:
    // Off, every primitive goes the whole way. With tapes, a pass drawn
    // the whole way sets its states after the block from them where it
    // can; they are begun anew.
    explicit ePreparedDraw(bool enabled, ePassTapes* tapes = nullptr);

    // Where a run stops at a primitive whose run change the layer's run
    // changes may make by leading the run in force on (eRunTapes::LeadOn),
    // they make it there, and the run goes on with the primitive as its
    // lead.
    struct eLeadOn {
        eRunTapes* changes;
        eLayer* layer;
    };

    // Draws the primitive as the last one drawn the whole way when it asks
    // for the same and nothing changed since; false when it did not.
    bool Replay(ePrimitive& primitive) { return &primitive != refused_ && ReplayKept(primitive); }
    // After a Replay, or an Execute that returned true, draws the
    // primitives that follow it in `next` as Replay would, one device run
    // for as many as ask for the same, share the last one's material and
    // mesh, of the base mesh class: the run's block stays in force, so
    // only their placements and ranges differ.
    // A primitive of a material alike whose textures are loaded, on that
    // mesh, sets its own block as Replay sets it, and the run goes on with
    // that block. Stops at the first that does not qualify; returns how
    // many it drew.
    size_t ReplayRun(ePrimitive* const* next, size_t count, const eLeadOn* leadOn = nullptr);
    // Draws the primitive the whole way (the layer's preparation done) and
    // keeps what it asked for when it qualifies. A qualifying primitive on
    // a mesh of the base class is drawn as a replay draws it, once its pass
    // set the states: true then, and a run may follow it. Given a run
    // change's tape (internal/run_tapes.h) for a primitive that qualifies,
    // its pass's states after the block are played from the tape's second
    // stretch, or written there while it is recorded.
    enum class eRunTape : uint8_t { kPlayed, kRecorded };
    bool Execute(ePrimitive& primitive, eStateTape* run = nullptr, eRunTape how = eRunTape::kPlayed);
    // Execute(*run[0], &played), then, where that answers true, the
    // ReplayRun of the rest of `run`, which the primitive's draw leads:
    // how many of the rest were drawn.
    size_t ExecuteRun(eStateTape& played, ePrimitive* const* run, size_t count, const eLeadOn* leadOn = nullptr);
    // ExecuteRun where the tape was played straight for run[0] and what
    // its set-up derives from its inputs alone is known from an earlier
    // play in this draw: run[0] qualifies, its mesh is of the base mesh
    // class and `declaration` is its vertex format's layout.
    size_t PlayedRun(eStateTape& played, const IDirect3DVertexDeclaration9* declaration, ePrimitive* const* run,
                     size_t count, const eLeadOn* leadOn = nullptr);
    // Whether the primitive, whose run change a kept set-up of its tape
    // makes (its mesh of the base class, `declaration` its format's
    // layout), may lead the run in force on, where its tape holds what the
    // tape of the change in force holds but for render and sampler states:
    // nothing was set since the change, the last mesh is its own with that
    // layout, its textures are loaded and the block in force is its
    // material's but for the placement.
    bool Switchable(const ePrimitive& primitive, const IDirect3DVertexDeclaration9* declaration);
    // Once the states of run[0]'s tape that differ were played: run[0]
    // takes the block in force over and leads a run on from it, as after
    // PlayedRun. How many of the rest of `run` were drawn.
    size_t SwitchRun(ePrimitive* const* run, size_t count, const eLeadOn* leadOn = nullptr);
    // Whether the primitive is of those kept: a material of the base hooks
    // alone, one pass, no linked light or shadow reception, a mesh.
    bool Qualifies(const ePrimitive& primitive) const;

    // How many primitives Replay drew.
    uint32_t Replayed() const { return replayed_; }

private:
    // Execute but for the base mesh's draw: true where the primitive is
    // left to be drawn as a replay draws it, false where it was drawn.
    bool SetUp(ePrimitive& primitive, eStateTape* run, eRunTape how);
    // ReplayRun's draws, with `setUp` true where next[0] is the primitive
    // SetUp left to be drawn, which begins the run: how many were drawn.
    size_t Run(ePrimitive* const* next, size_t count, bool setUp, const eLeadOn* leadOn);
    // The primitive's own values against the kept one's: all of Same but
    // the material's and the mesh's.
    bool SameAsked(const ePrimitive& primitive) const;
    bool Same(const ePrimitive& primitive) const;
    // The material's flags, alpha word and hooks against the kept one's.
    bool Alike(const xMaterial::eMaterial& material) const;
    // The mesh as the last one drawn, of the base class or not.
    void KnowMesh(const xMesh::eMesh& mesh, bool base);
    // The primitive's draw of the last mesh, of the base mesh class, with
    // the layout and the pair.
    void DrawBase(const ePrimitive& primitive);
    // Replay's draw, for a primitive not refused.
    bool ReplayKept(ePrimitive& primitive);
    // Whether the primitive, of another material than the block's, may go
    // on the run with its own block: a material alike whose textures are
    // loaded, of the last mesh, asking for the same. Not, and not to be
    // replayed either: no material, or not alike, or asking for another.
    enum class eLead : uint8_t { kAlike, kNot, kNever };
    eLead AlikeLead(const ePrimitive& primitive) const;
    // The primitive's draw in a run, of the last mesh.
    eBoundDraw Take(const ePrimitive& primitive) const;
    // Whether the primitive goes on the run in force: of the block's
    // material and the last mesh, asking for the same.
    bool Runs(const ePrimitive& primitive) const;
    // What the primitive asked for and what its pass left: its layout
    // (the format's), the pair, the count of state calls.
    void Keep(const ePrimitive& primitive, const IDirect3DVertexDeclaration9* declaration, uintptr_t vertexShader,
              uintptr_t pixelShader, uint32_t writes);

    // What a primitive of a run is tested on, laid out as a primitive
    // holds it from its vertex format to its lights (primitive.h), so that
    // the test reads it in three sixteen-byte lanes: what the kept
    // primitive asked for (its pass count one), the last mesh a replay drew
    // and the material whose block this draw sent last (null for none).
    // The depth's word and the extra word beside the pass count are not
    // asked; they stay clear here and are masked off the primitive's.
    struct alignas(16) eAsked {
        uint32_t vertexFormat = 0;
        uint32_t depth = 0;
        int32_t globalLight = 0;
        uint32_t params = 0;
        uint32_t passCount = 1;
        uint32_t flags = 0;
        const xMesh::eMesh* mesh = nullptr;
        const xMaterial::eMaterial* material = nullptr;
        const xLight::eEffectives* lights = nullptr;
    };
    static_assert(sizeof(eAsked) == 48, "three lanes, as a primitive lays them out");
    // The lead of a change whose tape differs from the one in force in
    // states alone (Switchable) takes the block in force over and is kept,
    // with the layout and shader pair in force.
    void TakeLead(eBoundRun& run, const ePrimitive& lead);
    // Runs() as its scalar tests, which the lanes' test must answer alike.
    bool RunsAsTested(const ePrimitive& primitive) const;

    // Pairs of materials and whether they send the same block but for the
    // placement (eMaterial::SameBlock), either way round, as asked in the
    // run being drawn, whose calls alone run until it ends, so
    // that their textures, texture transforms and luminosities stay as
    // they are. Outside a run nothing is kept.
    struct eSameBlocks {
        // A pair by its lower address and its higher, in the place their
        // addresses pick; of the run counted `run` only.
        struct ePair {
            uintptr_t low = 0;
            uintptr_t high = 0;
            uint32_t run = 0;
            bool same = false;
        };
        static constexpr uint32_t kPairs = 16;
        ePair pairs[kPairs];
        uint32_t run = 0;
    };
    // Whether the two materials send the same block but for the placement,
    // as found before in the run or now.
    bool SameBlock(const xMaterial::eMaterial& a, const xMaterial::eMaterial& b);
    // SameBlock's answer found and kept in the pair's place.
    bool FindSameBlock(eSameBlocks::ePair& pair, const xMaterial::eMaterial& a, const xMaterial::eMaterial& b) const;
    // While a run draws (Run).
    bool running_ = false;

    eAsked asked_;
    eSameBlocks sameBlocks_;
    bool enabled_;
    bool kept_ = false;
    uint32_t replayed_ = 0;
    eRGBAColor colorFactor_;
    const eOperationDescription* layer_ = nullptr;
    uint16_t materialFlags_ = 0;
    uint16_t alphaWord_ = 0;
    // What its pass left: the layout and the shader pair (in bound_, whose
    // buffers are the last mesh's), and the device's count of state calls
    // when it was done.
    uint32_t writes_ = 0;
    // The last mesh a replay drew (asked_.mesh): whether it is of the base
    // mesh class (drawn with its bindings in one call), its buffers, stride
    // and vertex count. Forgotten wherever other code runs (a primitive's
    // pass or another mesh class's draw, bitmaps read): between two bound
    // draws nothing can change the mesh, free it or make another at its
    // address.
    bool lastMeshBase_ = false;
    // The primitive a run stopped at because Replay would not draw it
    // either: what it is tested against stays as it is until the next
    // primitive's draw.
    const ePrimitive* refused_ = nullptr;
    uint32_t meshVertices_ = 0;
    eDrawBindings bound_;
    // The pass's states by their inputs, for this layer's draw; null for
    // none.
    ePassTapes* tapes_;
};

}  // namespace xRender::xInternal
