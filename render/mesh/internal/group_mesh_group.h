#pragma once
// Inside the group meshes: the key a part is grouped by, the group with its
// entries and paint lists, and the pools that hold the baked vertices.
// Tests read the registry through Groups().
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/color.h"
#include "platform/render_buffer.h"
#include "render/context/operation_id.h"
#include "render/mesh/mesh.h"
#include "render/render_api.h"

namespace xRender {
namespace xLight {
class eEffectives;
}
namespace xMaterial {
class eMaterial;
}
namespace xPolyMesh {
class ePolyMesh;
class eSubMesh;
}  // namespace xPolyMesh
}  // namespace xRender

namespace xRender::xGroupMesh {

struct eParameters;

// Shadow map, fog map, scene, water reflection, and eight scene variants.
constexpr int kPaintSlots = 12;

// Target bit of a paint slot: 1, 2, 4, 8, then the scene's 4.
constexpr uint32_t SlotTarget(int slot) { return slot < 4 ? 1u << slot : 4u; }
// The scene variant bits (0xF0) a slot stands for.
constexpr uint32_t SlotModifier(int slot) { return slot < 4 ? 0u : 16u * uint32_t(slot - 3); }

// Texture slots 0-4 (by bitmap identity, 3 and 4 otherwise the luminosity
// and the flags with the alpha word), colour, vertex format and the rest.
// Ordered by the last word, the format, the colour, then the first five as
// bytes in memory order: the order groups paint in.
struct RENDER_API eGroupKey {
    // Bits of misc.
    static constexpr uint32_t WIND = 1u << 8;
    static constexpr uint32_t ONE_SIDED = 1u << 9;
    static constexpr int LAYER_SHIFT = 10;
    static constexpr int FLAGS_SHIFT = 18;

    uintptr_t words[5] = {};
    uint32_t color = 0;
    uint32_t format = 0;
    uint32_t misc = 0;  // vertex size, wind, one-sided, layer, parameter flags

    bool operator<(const eGroupKey& other) const;
    bool operator==(const eGroupKey& other) const;
    // Words 0-4 from the material.
    void Material(const xMaterial::eMaterial& material);
};

// One part (sub-mesh) in a group.
struct eEntry {
    static constexpr uint32_t HIDDEN = 0x1;
    static constexpr uint32_t REMOVED = 0x2;
    static constexpr uint16_t UNPLACED = 0xFFFF;

    xPolyMesh::eSubMesh* subMesh;
    uint32_t flags;
    uint16_t firstIndex;   // in the pool's index data
    uint16_t firstVertex;  // in the pool's buffers
    uint16_t pool;         // UNPLACED until baked
    uint16_t indexCount;
    uint16_t vertexCount;
};

// One part reported for a paint slot this frame.
struct ePaintRecord {
    xPolyMesh::eSubMesh* subMesh;
    float depth;
    xLight::eEffectives* lights;  // held; null outside the scene slots
    uint32_t lightsCRC;

    bool operator==(const ePaintRecord& other) const;
};

// A run of faces with the same local lights.
struct eRun {
    int faces;
    xLight::eEffectives* lights;  // held
};

// What a pool keeps for one paint slot.
struct RENDER_API eSlotRecord {
    eSlotRecord() = default;
    eSlotRecord(const eSlotRecord&) = delete;
    eSlotRecord& operator=(const eSlotRecord&) = delete;
    ~eSlotRecord();

    // No faces, no runs (their lights let go).
    void Reset();
    // Closes the run being filled under the lights given.
    void CloseRun(xLight::eEffectives* lights);
    void ReleaseBuffer();

    IDirect3DIndexBuffer9* buffer = nullptr;
    uint16_t* locked = nullptr;
    int faces = 0;
    uint16_t smallest = 0xFFFF;
    uint16_t largest = 0;
    std::vector<eRun> runs;
    uint32_t crc = 0;
    int runFaces = 0;
};

// A vertex pool: the baked vertices of many parts, in one or two device
// buffers, and their indices; it draws the primitives its group makes.
class RENDER_API ePool : public xMesh::eMesh {
public:
    ePool(int size1, int size2, uint32_t format1, uint32_t format2, bool wind);
    ~ePool() override;

    // Binds the slot's index buffer and the pool's vertices and draws.
    void Draw(const ePrimitive& primitive) override;
    // Every slot's index buffer let go.
    void ReleaseSlotBuffers();
    void ReleaseVertexBuffers();

    int usedVertices = 0;
    int usedIndices = 0;
    int capacity = 0;
    int size1, size2;
    uint32_t format1, format2;
    bool wind;
    IDirect3DVertexBuffer9* buffer1 = nullptr;
    IDirect3DVertexBuffer9* buffer2 = nullptr;  // with separate shadow data only
    std::array<eSlotRecord, kPaintSlots> slots;
    std::vector<uint16_t> indices;
};

// Parts of one key, and the pools they are baked into.
struct RENDER_API eGroupMesh {
    // Flags.
    static constexpr uint32_t ALPHA = 0x1;
    static constexpr uint32_t WIND = 0x2;
    static constexpr uint32_t ONE_SIDED = 0x4;
    static constexpr uint32_t COMPACT = 0x8;
    static constexpr uint32_t TFACTOR = 0x10;
    static constexpr uint32_t COMPRESSED_NORMALS = 0x20;

    using eList = std::vector<ePaintRecord>;

    eGroupMesh() = default;
    eGroupMesh(const eGroupMesh&) = delete;
    eGroupMesh& operator=(const eGroupMesh&) = delete;
    // The material and the pools let go; the parts still here are detached.
    ~eGroupMesh();

    // Enters, hides or removes the part (mode 0, 1, 2).
    void Update(xPolyMesh::ePolyMesh& mesh, xPolyMesh::eSubMesh& sub, int mode, const eParameters& parameters);
    // The previous paint lists emptied: the next paint rebuilds every slot.
    void ForgetPrevious();
    // Removed and long-hidden parts dropped, the rest moved down.
    void Compact();
    // Takes the other group's parts and pools over.
    void Merge(eGroupMesh& other);

    xMaterial::eMaterial* material = nullptr;  // held
    uint32_t fullFormat = 0;
    uint32_t format1 = 0, format2 = 0;
    int size1 = 0, size2 = 0;
    eLayerId layer;
    float nearestDepth = 1;
    uint32_t color = 0;
    uint32_t flags = 0;
    std::vector<eEntry> entries;
    std::vector<ePool*> pools;  // held
    std::array<eList, kPaintSlots> current;
    std::array<eList, kPaintSlots> previous;

private:
    void Bake(xPolyMesh::ePolyMesh& mesh, eEntry& entry, const eParameters& parameters);
    void Place(eEntry& entry, int faces);
    void Grow(ePool& pool, const eEntry& entry);
};

using eRegistry = std::map<eGroupKey, std::unique_ptr<eGroupMesh>>;

namespace xInternal {

// The group registry, in paint order.
RENDER_API eRegistry& Groups();
// The colour of an ARGB word.
RENDER_LOCAL eRGBAColor ColorOf(uint32_t argb);
// Tells the recorder in force of a mesh's report.
RENDER_LOCAL void RecordPaint(const xPolyMesh::ePolyMesh* mesh, uint32_t flags, float depth);
// Empties the list, letting go of its lights.
RENDER_API void ClearList(std::vector<ePaintRecord>& list);

}  // namespace xInternal
}  // namespace xRender::xGroupMesh
