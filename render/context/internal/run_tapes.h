#pragma once
// Internal to the render library: a layer's change of run between two
// primitives of the base hooks, with the first pass's set-up of the
// second, made from one tape where the same inputs made it before in the
// layer's draw. The stretch on the tape: the culling, the open material's
// run end, the next one's run start, the haze, and after the primitive's
// block (a real call, as are the vertex layout and the textures' load)
// the pass's states. Its inputs, all in the key: the open material's
// flags and the parameter bits it was opened with (all its run end reads),
// the next material's flags, alpha word and own bits (its
// geometry: wrapped or clamped), the primitive's culling, parameter bits
// (its vertex format's normal and coordinates among them), global light,
// local lights, colour factor and layer (lighting asked); it qualifies
// for the prepared draws, so its pass count is one. The haze's distances
// and colour, the lights' descriptions, the shadow mode, the filter
// options, the shader version and tables stay as they are for one layer's
// draw, which is all a tape is trusted for: Begin forgets every tape. A run of the fog of war
// is not taped (its map and matrix are read at its start and end).
//
// What the stretch does besides its setters is done as it would be: the
// layer's material and parameter bits change with their references, the
// haze keeps the switch it had. A tape is its calls' net result, so what
// the device held before does not matter; a stretch with a call the tape
// cannot stand for (a shader built) is not kept.
//
// Where a change's tape holds what the tape of the change in force holds
// (the last change made from a tape, nothing set since) but for render
// and sampler states, only those of its states that the other does not
// hold with the same value are played, and the run in force goes on with
// the change's primitive (ePreparedDraw::Switchable): its textures,
// constants, shaders and block are in force already.
//
//     tapes.Begin();                                 // a layer's draw
//     if (tapes.Draw(layer, primitive, prepared))    // as layer.RenderPrepare(&primitive);
//         ...                                        //    prepared.Execute(primitive)
//     i += 1 + tapes.DrawRun(layer, prepared, queue, i);   // queue[i] so, and the run after it
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "render/device/internal/same_bits.h"
#include "render/device/internal/state_tape.h"
#include "render/render_api.h"

namespace xRender {
class eLayer;
class ePrimitive;
class eOperationDescription;
namespace xLight {
class eEffectives;
}
namespace xMesh {
class eMesh;
}
}  // namespace xRender

namespace xRender::xInternal {

class ePreparedDraw;

class RENDER_API eRunTapes {
public:
    eRunTapes();
    ~eRunTapes();
    eRunTapes(const eRunTapes&) = delete;
    eRunTapes& operator=(const eRunTapes&) = delete;

    // Forgets every tape.
    void Begin();
    // As layer.RenderPrepare(&primitive) then prepared.Execute(primitive),
    // and Execute's answer.
    bool Draw(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared);
    // As Draw(layer, *queue[at], prepared), then, where its answer is
    // true, prepared.ReplayRun of the queue after it: how many of those
    // were drawn. A change made from a tape begins the run after it.
    size_t DrawRun(eLayer& layer, ePreparedDraw& prepared, const std::vector<ePrimitive*>& queue, size_t at);
    // How many run changes were made from a tape.
    uint32_t Played() const { return played_; }
    // Where the tape of the change in force differs from the tape of the
    // change to the primitive in render and sampler states alone, and the
    // primitive may lead the run in force on (ePreparedDraw::Switchable):
    // those of its tape's states, and the layer's run changed, as
    // DrawRun's change would leave them; true then. Else false, and
    // nothing changed.
    bool LeadOn(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared);

private:
    struct eKey {
        const xLight::eEffectives* lights;
        const eOperationDescription* layer;
        uint32_t lastParams;
        uint32_t params;
        uint32_t nextId;
        int32_t globalLight;
        uint32_t colorFactor;
        uint16_t lastFlags;
        uint16_t nextFlags;
        uint16_t nextAlpha;
        uint16_t cull;
        // Fills the key out to whole sixteen-byte lanes, all compared.
        uint32_t unused = 0;
        bool operator==(const eKey& other) const { return SameBits<sizeof(eKey)>(this, &other); }
    };
    static_assert(sizeof(eKey) % 16 == 0 && std::has_unique_object_representations_v<eKey>,
                  "a key's bytes are its fields only");
    struct eSlot {
        eKey key;
        // The Begin it was made after; another is no tape.
        uint32_t made;
        // The haze's switch the stretch left.
        bool hazeOn;
        // The Begin in which a change played straight from the tape before
        // a base mesh's draw kept what the rest of a change derives from
        // that mesh and vertex format alone (0: none): the mesh is of the
        // base class, the layout is the format's. Neither depends on the
        // key. The primitive it was kept for holds the mesh while the layer
        // draws, so the same address is the same mesh.
        uint32_t kept = 0;
        const xMesh::eMesh* mesh = nullptr;
        uint32_t vertexFormat = 0;
        const IDirect3DVertexDeclaration9* declaration = nullptr;
        // Made at the slot's first use, kept after.
        std::unique_ptr<eStateTape> tape;
        // What its tape holds, among the contents kept (kNoContent: none).
        uint32_t content = 0;
    };
    // The distinct contents of the tapes recorded, each kept once by what
    // its tape would leave: its states, textures, constants and shaders
    // (its count of state calls aside). For two of them, whether they differ
    // in their render and sampler states alone, and then which states of
    // one the other does not hold with the same value (the picks of
    // eRenderDevice::PlayStates): found once for the pair.
    static constexpr uint32_t kContents = 32;
    static constexpr uint32_t kNoContent = kContents;
    struct eContents {
        uint32_t count = 0;
        uint64_t hashes[kContents];
        eStateTape tapes[kContents];
        // Bit `from` of known[to]: found; of alike[to]: alike.
        uint32_t known[kContents];
        uint32_t alike[kContents];
        uint32_t picks[kContents][kContents];
    };
    static constexpr uint32_t kSlots = 256;
    // A key's first slot; the next few are tried after it.
    static constexpr uint32_t kProbes = 4;

    // The slot of the change to the primitive, its key and where it would
    // go: `taped` where a tape may make it, the slot whose tape would
    // (`found`, kept where its set-up is the primitive's) or the slot to
    // record it on (`taken`).
    struct eLook {
        eKey key{};
        eSlot* found = nullptr;
        eSlot* taken = nullptr;
        bool kept = false;
        bool taped = false;
    };
    eLook Look(const eLayer& layer, const ePrimitive& primitive, const ePreparedDraw& prepared);
    // What a change made from the slot's tape leaves besides the device's
    // calls: the layer's material and parameter bits, the haze's switch,
    // the content in force.
    void Opened(eLayer& layer, ePrimitive& primitive, const eSlot& played);
    // The states of the looked-up slot's tape that may differ from what the
    // device holds, played where LeadOn may lead on.
    bool PlayAlike(const eLook& look, const ePrimitive& primitive, ePreparedDraw& prepared);
    // The run change, from a tape where one was made before: the slot
    // whose tape was played, left for the primitive's Execute, and in
    // `kept` whether the slot's kept set-up is the primitive's. Else null:
    // the change made through the calls and the primitive executed,
    // Execute's answer in `drawnAsReplay`. Given `switched`, where the tape
    // of the change in force differs from the slot's in render and sampler
    // states alone and the primitive may lead the run in force on, only
    // those of the slot's states are played, and `switched` is left true
    // (false otherwise).
    eSlot* Change(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared, bool& drawnAsReplay, bool& kept,
                  bool* switched);
    // The change through the calls and the primitive executed the whole
    // way, where no tape may stand for it: Execute's answer.
    static bool Whole(eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared);
    // The stretch through the calls, written on the slot's tape.
    bool Record(eSlot& slot, eLayer& layer, ePrimitive& primitive, ePreparedDraw& prepared);
    // The content the tape holds, kept if new (kNoContent where there is no
    // room left).
    uint32_t Content(const eStateTape& tape);
    // Whether content `to` differs from content `from` in render and
    // sampler states alone; then `picks`, its states the other does not
    // hold with the same value.
    bool Alike(uint32_t to, uint32_t from, uint32_t& picks);
    // Alike's answer for a pair not found before, kept.
    void FindAlike(uint32_t to, uint32_t from);

    std::unique_ptr<eSlot[]> slots_;
    std::unique_ptr<eContents> contents_;
    // The content of the tape that made the change in force, in this
    // layer's draw; kNoContent for none.
    uint32_t inForce_ = kNoContent;
    uint32_t begun_ = 1;
    uint32_t played_ = 0;
};

}  // namespace xRender::xInternal
