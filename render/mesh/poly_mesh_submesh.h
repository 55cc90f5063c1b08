#pragma once
// The pieces of a poly mesh: each sub-mesh is a range of faces and
// vertices drawn with one material, its record shared between instances.
//
//     for (const xRender::xPolyMesh::eSubMesh& sub : mesh->SubMeshes())
//         if (!sub.Empty() && !sub.Dummy())
//             sub.material->BlendMode();
#include <cstdint>
#include <memory>

#include "render/render_api.h"

namespace xIo {
class eStream;
}
namespace xRender::xMaterial {
class eMaterial;
}

namespace xRender::xPolyMesh {

// The most bones a sub-skin palette drives: the bone constant block's size.
constexpr int kMaxPaletteBones = 25;

// The 12-byte record of a sub-mesh as stored, and its sub-skin palette.
class RENDER_API eSMInfo {
public:
    static constexpr uint16_t TWO_SIDED = 0x1;
    static constexpr uint16_t SUB_SKIN = 0x2;

    struct eRecord {
        uint16_t vertexFormat;
        uint16_t firstFace;
        uint16_t faceCount;
        uint16_t firstVertex;
        uint16_t vertexCount;
        uint16_t flags;
    };
    static_assert(sizeof(eRecord) == 12);

    // A zeroed record without palette, one reference.
    eSMInfo() = default;
    eSMInfo(const eSMInfo&) = delete;
    eSMInfo& operator=(const eSMInfo&) = delete;

    // Zeroes the record and frees the palette.
    void Clear();
    // The record; no palette.
    void CopyFrom(const eSMInfo& other);
    void Capture() { ++references_; }
    // One reference less; deleted at 0.
    void Release();

    bool TwoSided() const { return (record.flags & TWO_SIDED) != 0; }
    bool SubSkin() const { return (record.flags & SUB_SKIN) != 0; }
    // The palette: byte 0 the count c, bytes 1..c one plus the skin bone
    // index of each slot (0: no bone). Null when the sub-mesh has none.
    const uint8_t* Palette() const { return palette_.get(); }
    void Palette(std::unique_ptr<uint8_t[]> palette) { palette_ = std::move(palette); }

    eRecord record{};

private:
    ~eSMInfo() = default;

    std::unique_ptr<uint8_t[]> palette_;
    int32_t references_ = 1;
};

class RENDER_API eSubMesh {
public:
    eSubMesh() = default;
    eSubMesh(const eSubMesh&) = delete;
    eSubMesh& operator=(const eSubMesh&) = delete;
    eSubMesh(eSubMesh&& other) noexcept;
    eSubMesh& operator=(eSubMesh&& other) noexcept;
    ~eSubMesh() { Free(); }

    // Reads the record, the palette when the record says one follows, and
    // the material name. A palette of more than 25 bones is an error.
    void Load(xIo::eStream& stream);
    // Nothing for an empty sub-mesh; else "SUBM", the record and the
    // material name "mtl_%03d" of the counter.
    void Store(xIo::eStream& stream, int counter) const;
    // Shared: the source's record and its material's instance; not shared:
    // a copy of the record without palette, and the source's material.
    void MakeCopy(const eSubMesh& source, bool share);
    // Releases the material and the record.
    void Free();

    bool Empty() const { return info == nullptr || info->record.faceCount == 0; }
    bool Dummy() const { return material == nullptr; }
    const eSMInfo::eRecord& Record() const { return info->record; }

    eSMInfo* info = nullptr;
    xMaterial::eMaterial* material = nullptr;  // held
    void* groupEntry = nullptr;                // in the mesh groups; not grouped here
    int32_t slot = -1;
};

}  // namespace xRender::xPolyMesh
