// A view of decals on meshes: its mesh, its entries, making room for a new
// decal, compacting after removals and its paint.
#include <algorithm>
#include <cstring>
#include <vector>

#include "render/material/material.h"
#include "render/mesh/mesh_vertices.h"
#include "render/sprite/sprite_types.h"
#include "scene/view/internal/view_mesh_decal_gather.h"
#include "scene/view/view_mesh_decal.h"

namespace xView::xMeshDecal {

namespace {

// Keeps many decals in one mesh as consecutive runs of vertices and indices, with an entry in
// entries_ for each run. Remove only clears an entry's id and sets dirty_; Compact, called from
// Paint or MakeRoom, closes the gaps. Append copies the gathering in behind the last run. Entries
// stay in the order they were added, and verticesUsed, indicesUsed and the sub-mesh's face count
// are totals over them, removed ones included until Compact takes them out.
constexpr uint32_t kFormat = xRender::xSprite::kVertexFormat;
constexpr uint32_t kVertexSize = sizeof(xRender::xSprite::eVertex);

}  // namespace

eMeshDecalMesh::eMeshDecalMesh(xRender::xMaterial::eMaterial* material) : ePolyMesh(false)
{
    VertexLayout(kFormat, kVertexSize);
    SubMeshes().emplace_back();
    xRender::xPolyMesh::eSubMesh& sub = SubMeshes().front();
    sub.info = new xRender::xPolyMesh::eSMInfo;
    sub.info->record.vertexFormat = kFormat;
    // The sub-mesh stores the pointer, so it takes a reference of its own; NewObject passes null
    // and has none to take.
    if (material)
        material->AddReference();
    sub.material = material;
}

eResource* eMeshDecalMesh::NewObject(unsigned long) const { return new eMeshDecalMesh(nullptr); }

void eMeshDecalMesh::MakeInstance(const eResource* source, unsigned long key)
{
    SubMeshes().clear();
    ePolyMesh::MakeInstance(source, key);
    const auto* mesh = static_cast<const eMeshDecalMesh*>(source);
    verticesUsed = mesh->verticesUsed;
    indicesUsed = mesh->indicesUsed;
}

eMeshDecalView::eMeshDecalView(xRender::xMaterial::eMaterial* material, int32_t order) : order_(order)
{
    if (material)
        ePolyView::Mesh(new eMeshDecalMesh(material));
}

eResource* eMeshDecalView::NewObject(unsigned long) const { return new eMeshDecalView; }

void eMeshDecalView::MakeInstance(const eResource* source, unsigned long key)
{
    const auto* view = static_cast<const eMeshDecalView*>(source);
    eView::MakeInstanceLocal(view, key);
    ePolyView::MakeInstanceLocal(view, key);
    entries_ = view->entries_;
    reserved_ = view->reserved_;
}

bool eMeshDecalView::Remove(uint32_t id)
{
    // An id of 0 marks a removed entry, so Remove(0) must not match one. The decal's storage stays
    // in use until Compact.
    for (eEntry& entry : entries_)
        if (entry.id == id && id != 0) {
            entry.id = 0;
            dirty_ = true;
            return true;
        }
    return false;
}

void eMeshDecalView::MakeRoom(uint32_t vertices, uint32_t indices)
{
    eMeshDecalMesh* mesh = DecalMesh();
    // Signed 64-bit, because a mesh with room to spare gives a negative value. With a limit of
    // 1000, 900 used and 200 new, overV is 100; removed entries holding 60 bring it to 40, and
    // dropping an old entry of 50 gives -10, which ends the loop below.
    int64_t overV = int64_t(mesh->verticesUsed) + vertices - kMaxVertices;
    int64_t overI = int64_t(mesh->indicesUsed) + indices - kMaxIndices;
    if (overV <= 0 && overI <= 0)
        return;
    for (const eEntry& entry : entries_)
        if (entry.id == 0) {
            overV -= entry.vertexCount;
            overI -= entry.indexCount;
        }
    // Entries run from oldest to newest, so the oldest decals go first; a later Remove with such
    // an id returns false.
    for (eEntry& entry : entries_) {
        if (overV <= 0 && overI <= 0)
            break;
        if (entry.id == 0)
            continue;
        entry.id = 0;
        dirty_ = true;
        overV -= entry.vertexCount;
        overI -= entry.indexCount;
    }
    if (dirty_)
        Compact();
}

void eMeshDecalView::Compact()
{
    dirty_ = false;
    eMeshDecalMesh* mesh = DecalMesh();
    if (!mesh)
        return;
    xRender::xPolyMesh::eSMInfo::eRecord& record = mesh->SubMeshes().front().info->record;
    auto* vertices = static_cast<uint8_t*>(mesh->LockVertices(xRender::LOCK_WRITE, 0, 0));
    uint16_t* indices = mesh->LockIndices(xRender::LOCK_WRITE, 0, 0);
    uint32_t vertexAt = 0, indexAt = 0;
    for (eEntry& entry : entries_) {
        // The counts are taken from the entry while it is still in the list, which is why erasing
        // waits until the end.
        if (entry.id == 0) {
            mesh->verticesUsed -= entry.vertexCount;
            mesh->indicesUsed -= entry.indexCount;
            record.faceCount = static_cast<uint16_t>(record.faceCount - entry.indexCount / 3);
            continue;
        }
        if (entry.firstIndex != indexAt && vertices && indices) {
            // A run moves only towards the front but may overlap its old place, hence memmove. The
            // index loop below can run upwards for the same reason.
            std::memmove(vertices + size_t(vertexAt) * kVertexSize, vertices + size_t(entry.firstVertex) * kVertexSize,
                         size_t(entry.vertexCount) * kVertexSize);
            // Indices are rebased along with their vertices: with firstVertex 20 and vertexAt 8,
            // index 23 becomes 11. firstVertex may change only after this loop.
            for (uint32_t i = 0; i < entry.indexCount; ++i)
                indices[indexAt + i] = static_cast<uint16_t>(indices[entry.firstIndex + i] - entry.firstVertex + vertexAt);
            entry.firstVertex = vertexAt;
            entry.firstIndex = indexAt;
        }
        vertexAt += entry.vertexCount;
        indexAt += entry.indexCount;
    }
    if (indices)
        mesh->UnlockIndices();
    if (vertices)
        mesh->UnlockVertices();
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const eEntry& e) { return e.id == 0; }),
                   entries_.end());
}

void eMeshDecalView::Append(uint32_t id)
{
    const xInternal::eGathering& gathered = xInternal::Gathering();
    const auto vertexCount = static_cast<uint32_t>(gathered.vertices.size());
    const auto indexCount = static_cast<uint32_t>(gathered.indices.size());
    // This may compact the mesh and lower the used counts, so it has to come before the entry
    // takes its starting points from them.
    MakeRoom(vertexCount, indexCount);
    eMeshDecalMesh* mesh = DecalMesh();
    const eEntry entry{id, vertexCount, mesh->verticesUsed, indexCount, mesh->indicesUsed};
    entries_.push_back(entry);
    xRender::xPolyMesh::eSMInfo::eRecord& record = mesh->SubMeshes().front().info->record;
    record.faceCount = static_cast<uint16_t>(record.faceCount + indexCount / 3);
    // Compact lowers the used counts but leaves the buffers as large as they were, so growth
    // covers only the shortfall: 100 used plus 30 new in a buffer of 120 grows it by 10.
    if (mesh->verticesUsed + vertexCount > uint32_t(mesh->VertexCount()))
        mesh->GrowVertexBuffer(int(mesh->verticesUsed + vertexCount) - mesh->VertexCount(), false);
    if (auto* into = static_cast<uint8_t*>(mesh->LockVertices(xRender::LOCK_WRITE, 0, 0))) {
        std::memcpy(into + size_t(entry.firstVertex) * kVertexSize, gathered.vertices.data(),
                    size_t(vertexCount) * kVertexSize);
        mesh->UnlockVertices();
    }
    mesh->verticesUsed += vertexCount;
    if (mesh->indicesUsed + indexCount > uint32_t(mesh->IndexCount()))
        mesh->GrowIndexBuffer(int(mesh->indicesUsed + indexCount) - mesh->IndexCount(), false);
    if (uint16_t* into = mesh->LockIndices(xRender::LOCK_WRITE, 0, 0)) {
        for (uint32_t i = 0; i < indexCount; ++i)
            into[entry.firstIndex + i] = static_cast<uint16_t>(gathered.indices[i] + entry.firstVertex);
        mesh->UnlockIndices();
    }
    mesh->indicesUsed += indexCount;
}

void eMeshDecalView::Paint(const Matrix34& world)
{
    // Removed decals still lie in the buffers and in the face count up to here, so they have to go
    // before the mesh is rendered.
    if (dirty_)
        Compact();
    if (entries_.empty() || !DecalMesh())
        return;
    xRender::xPolyMesh::eRenderParameters parameters;
    parameters.layer = xRender::L_GROUNDDECAL;
    parameters.color = eRGBAColor(255, 255, 255, 255);
    parameters.flags = 0;
    parameters.transform = &world;
    DecalMesh()->Render(parameters);
}

}  // namespace xView::xMeshDecal
