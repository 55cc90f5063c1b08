// Pool items: the big mesh's faces cut into poly meshes of 16-bit indices.
#include "scene/view/view_big_pool.h"

#include <algorithm>
#include <cstring>

#include "geometry/construct.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/mesh/poly_mesh_submesh.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_selection.h"

namespace xBigMesh {
namespace {

constexpr int kMostIndices = ePoolItem::MOST_FACES * 3;
constexpr uint16_t kUnmet = 0xFFFF;

// The scratch list of every item's indices, reused frame after frame.
std::vector<uint16_t>& Scratch()
{
    static std::vector<uint16_t> list;
    return list;
}

}  // namespace

ePoolItem::ePoolItem(eBigMesh* mesh, int index) : ePolyMesh(false), index_(index), mesh_(mesh)
{
    mesh_->AddReference();
    VertexLayout(mesh_->VertexFormat(), mesh_->Stride());
    Bound(mesh_->Bound());
}

ePoolItem::~ePoolItem()
{
    for (eLightGroup& group : groups_)
        if (group.lights)
            group.lights->Release();
    ReleaseReference(mesh_);
}

void ePoolItem::Range(int k, int split, int indexCount, int& from, int& to)
{
    if (int64_t(MOST_FACES) * k >= split) {
        from = 3 * split;
        to = std::min(3 * split + kMostIndices, indexCount);
    } else {
        from = kMostIndices * k;
        to = std::min({kMostIndices * (k + 1), indexCount, 3 * split});
    }
    to = std::max(to, from);
}

void ePoolItem::ReplaceSubMeshes()
{
    FreeSubmeshes();
    for (const eBigMesh::eSubMesh& run : mesh_->SubMeshes()) {
        xRender::xPolyMesh::eSubMesh& sub = SubMeshes().emplace_back();
        sub.info = new xRender::xPolyMesh::eSMInfo;
        sub.info->record.vertexFormat = run.format;
        sub.info->record.firstFace = static_cast<uint16_t>(run.firstFace);
        sub.info->record.faceCount = static_cast<uint16_t>(run.faceCount);
        sub.material = run.material;
        if (sub.material)
            sub.material->AddReference();
    }
    faceLists_.assign(mesh_->SubMeshes().size(), {});
    runs_.assign(mesh_->SubMeshes().size(), {});
}

void ePoolItem::Rebuild(int split)
{
    ReplaceSubMeshes();
    int from, to;
    Range(index_, split, static_cast<int>(mesh_->Indices().size()), from, to);
    firstIndex_ = from;
    indexMap_.clear();
    if (from == to)
        return;
    const size_t stride = static_cast<size_t>(mesh_->Stride());
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> remap(static_cast<size_t>(mesh_->VertexCount()), kUnmet);
    uint16_t next = 0;
    for (int i = from; i < to; ++i) {
        const uint32_t v = mesh_->Indices()[static_cast<size_t>(i)];
        if (remap[v] == kUnmet) {
            remap[v] = next++;
            const uint8_t* data = mesh_->VertexData(static_cast<int>(v));
            bytes.insert(bytes.end(), data, data + stride);
        }
        indexMap_.push_back(remap[v]);
    }
    VertexLayout(mesh_->VertexFormat(), mesh_->Stride());
    Counts(0, IndexCount());
    GrowVertexBuffer(next, true);
    if (void* locked = LockVertices(xRender::LOCK_WRITE, 0, 0)) {
        std::memcpy(locked, bytes.data(), bytes.size());
        UnlockVertices();
    }
}

void ePoolItem::UpdateVertices(const eIndexArray& changed)
{
    ReplaceSubMeshes();
    if (firstIndex_ < 0 || indexMap_.empty())
        return;
    auto* locked = static_cast<uint8_t*>(LockVertices(xRender::LOCK_WRITE, 0, 0));
    if (!locked)
        return;
    const size_t stride = static_cast<size_t>(mesh_->Stride());
    std::vector<bool> done(static_cast<size_t>(VertexCount()), false);
    for (size_t i = 0; i < indexMap_.size(); ++i) {
        const uint32_t v = mesh_->Indices()[static_cast<size_t>(firstIndex_) + i];
        const uint16_t own = indexMap_[i];
        if (!changed.Get(static_cast<int>(v)) || done[own])
            continue;
        done[own] = true;
        std::memcpy(locked + own * stride, mesh_->VertexData(static_cast<int>(v)), stride);
    }
    UnlockVertices();
}

void ePoolItem::FrameUpdate(const eCellSelection& cells, const Matrix34& world)
{
    if (SubMeshes().empty())
        return;
    for (auto& list : faceLists_)
        list.clear();
    const std::vector<ePoint2Generic<int>>& visible = cells.Cells();
    if (groups_.size() < visible.size())
        groups_.resize(visible.size());
    const eInfoGrid& grid = mesh_->Grid();
    for (size_t i = 0; i < visible.size(); ++i) {
        eLightGroup& group = groups_[i];
        group.column = visible[i].x;
        group.row = visible[i].y;
        if (!group.lights)
            group.lights = new xRender::xLight::eEffectives;
        xGeometry::eBox3 box;
        xGeometry::Construct(&box, grid.Cell(group.column, group.row).box, world);
        xRender::xLight::MostEffective(box, group.lights, -1);
        group.crc = group.lights->CRC();
        group.beyondBorder = false;
    }
    // Groups of equal lights next to each other, each numbered by the
    // first of its run.
    std::vector<size_t> order(visible.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::make_pair(groups_[a].crc, groups_[a].beyondBorder) <
               std::make_pair(groups_[b].crc, groups_[b].beyondBorder);
    });
    const int firstFace = firstIndex_ / 3;
    const int endFace = (firstIndex_ + static_cast<int>(indexMap_.size())) / 3;
    int number = 0;
    for (size_t n = 0; n < order.size(); ++n) {
        const eLightGroup& group = groups_[order[n]];
        if (n == 0 || group.crc != groups_[order[n - 1]].crc ||
            group.beyondBorder != groups_[order[n - 1]].beyondBorder)
            number = static_cast<int>(n);
        for (int face : grid.Cell(group.column, group.row).faces) {
            if (face < firstFace || face >= endFace)
                continue;
            const size_t k = grid.faceInfo[static_cast<size_t>(face)] & eInfoGrid::FI_SUBMESH;
            if (k < faceLists_.size())
                faceLists_[k].emplace_back(number, face);
        }
    }
    std::vector<uint16_t>& scratch = Scratch();
    scratch.clear();
    int total = 0;
    for (size_t k = 0; k < faceLists_.size(); ++k) {
        xRender::xPolyMesh::eSMInfo::eRecord& record = SubMeshes()[k].info->record;
        const auto& list = faceLists_[k];
        record.faceCount = static_cast<uint16_t>(list.size());
        record.firstFace = static_cast<uint16_t>(total);
        total += static_cast<int>(list.size());
        runs_[k].clear();
        if (list.empty())
            continue;
        uint16_t low = 0xFFFF, high = 0;
        for (const auto& [group, face] : list) {
            if (runs_[k].empty() || runs_[k].back().first != group)
                runs_[k].emplace_back(group, 0);
            ++runs_[k].back().second;
            for (int c = 0; c < 3; ++c) {
                const uint16_t v = indexMap_[static_cast<size_t>(3 * face - firstIndex_ + c)];
                scratch.push_back(v);
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
        record.firstVertex = low;
        record.vertexCount = static_cast<uint16_t>(high - low + 1);
    }
    if (scratch.empty())
        return;
    if (IndexCount() < static_cast<int>(scratch.size()))
        GrowIndexBuffer(static_cast<int>(scratch.size()) - IndexCount(), true);
    if (uint16_t* locked = LockIndices(xRender::LOCK_WRITE, 0, static_cast<int>(scratch.size()))) {
        std::memcpy(locked, scratch.data(), scratch.size() * sizeof(uint16_t));
        UnlockIndices();
    }
}

int ePoolItem::FacesThisFrame() const
{
    int n = 0;
    for (const auto& list : faceLists_)
        n += static_cast<int>(list.size());
    return n;
}

void ePoolItem::Render(const xRender::xPolyMesh::eRenderParameters& parameters)
{
    if (VertexCount() == 0 || IndexCount() == 0 || SubMeshes().empty() || FacesThisFrame() == 0)
        return;
    ePolyMesh::Render(parameters);
}

}  // namespace xBigMesh
