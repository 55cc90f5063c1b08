// Sub-meshes: their records, palettes and materials, read and written.
#include "render/mesh/poly_mesh_submesh.h"

#include <algorithm>
#include <utility>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/stream.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/mesh/mesh.h"
#include "render/material/render_flags.h"

namespace xRender::xPolyMesh {

namespace {

// Manages the life of a sub-mesh: a counted record, a counted material and a link into the mesh
// groups. Load fills the record and material from a stream, Store writes the record back under a
// numbered material name, and MakeCopy either shares the record or duplicates it. Load, MakeCopy
// and move assignment call Free first, so what the sub-mesh held is let go before new pointers go
// in.
constexpr xDebug::eWhere kBadPalette{"poly_mesh", 118};

}  // namespace

void eSMInfo::Clear()
{
    record = eRecord{};
    palette_.reset();
}

void eSMInfo::CopyFrom(const eSMInfo& other)
{
    record = other.record;
    palette_.reset();
}

// The count starts at 1 for the creator, so a record captured once takes two calls before it
// deletes itself. The private destructor keeps other code from deleting a record that is still
// shared.
void eSMInfo::Release()
{
    if (--references_ <= 0)
        delete this;
}

eSubMesh::eSubMesh(eSubMesh&& other) noexcept
    : info(std::exchange(other.info, nullptr)),
      material(std::exchange(other.material, nullptr)),
      groupEntry(std::exchange(other.groupEntry, nullptr)),
      slot(other.slot)
{
}

eSubMesh& eSubMesh::operator=(eSubMesh&& other) noexcept
{
    // Without this test, assigning a sub-mesh to itself would free its own record and material.
    if (this != &other) {
        Free();
        info = std::exchange(other.info, nullptr);
        material = std::exchange(other.material, nullptr);
        groupEntry = std::exchange(other.groupEntry, nullptr);
        slot = other.slot;
    }
    return *this;
}

void eSubMesh::Free()
{
    ReleaseReference(material);
    if (info != nullptr)
        info->Release();
    info = nullptr;
    groupEntry = nullptr;
}

void eSubMesh::Load(xIo::eStream& stream)
{
    Free();
    info = new eSMInfo;
    stream.Read(&info->record, sizeof info->record);
    if (info->SubSkin()) {
        const int count = stream.GetByte();
        if (count > kMaxPaletteBones)
            xDebug::Error(kBadPalette,
                          format("Sub-skin palette of %1% bones: at most %2% fit") % count % kMaxPaletteBones);
        // The array starts zeroed, so slots past the count read as no bone: a count of 3 fills
        // bytes 1 to 3 and leaves 4 to 25 at 0.
        auto palette = std::make_unique<uint8_t[]>(1 + kMaxPaletteBones);
        palette[0] = static_cast<uint8_t>(count);
        stream.Read(palette.get() + 1, count);
        info->Palette(std::move(palette));
    }
    string name = stream.GetString();
    AsciiLower(&name);
    std::replace(name.begin(), name.end(), '\\', '/');
    // From the material library of the name's folder, resolved against
    // the current path (the container's folder while it reads).
    material = xMaterial::LoadFromLibrary(name.c_str());
    // One weight picks GT_SKIN_2B, two or more GT_SKIN_3B; with none the material keeps its
    // geometry type.
    const uint32_t weights = VF_WEIGHTS.Get(info->record.vertexFormat);
    if (weights == 1)
        material->GeometryType(GT_SKIN_2B);
    else if (weights >= 2)
        material->GeometryType(GT_SKIN_3B);
}

void eSubMesh::Store(xIo::eStream& stream, int counter) const
{
    if (Empty())
        return;
    stream << xMesh::ChunkId("SUBM");
    stream.Write(&info->record, sizeof info->record);
    // The name is built from the counter, not taken from the material: 7 gives mtl_007.
    stream.WriteString((format("mtl_%03d") % counter).str());
}

// The source must be another sub-mesh, since Free runs before anything is read from it. The group
// link is not copied.
void eSubMesh::MakeCopy(const eSubMesh& source, bool share)
{
    Free();
    if (share) {
        info = source.info;
        if (info != nullptr)
            info->Capture();
        if (source.material != nullptr)
            material = static_cast<xMaterial::eMaterial*>(source.material->GetInstance(1));
        // A material kind that makes no copies of itself is shared.
        if (material == nullptr && source.material != nullptr) {
            material = source.material;
            material->AddReference();
        }
    } else {
        info = new eSMInfo;
        if (source.info != nullptr)
            info->CopyFrom(*source.info);
        material = source.material;
        if (material != nullptr)
            material->AddReference();
    }
    slot = source.slot;
}

}  // namespace xRender::xPolyMesh
