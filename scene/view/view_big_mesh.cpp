// The big mesh: vertices, faces, runs, instances, snapshots and the
// building of its grid.
#include "scene/view/view_big_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/color.h"
#include "render/context/operation_id.h"
#include "render/draw/line.h"
#include "render/material/material.h"
#include "scene/view/internal/view_box.h"

namespace xBigMesh {
using xView::xInternal::Include;

namespace {

// The flags of a snapshot's instancing: private copies of everything.
constexpr unsigned long kSnapshotKey = 13;

}  // namespace

void eBigMesh::eSubMesh::CopyFrom(const eSubMesh& other)
{
    // Each run holds its own reference to its material: the old one is given back here and a new
    // one taken below.
    Free();
    format = other.format;
    firstFace = other.firstFace;
    faceCount = other.faceCount;
    material = other.material;
    if (material)
        material->AddReference();
}

void eBigMesh::eSubMesh::Free() { ReleaseReference(material); }

bool eBigMesh::eBasis::Valid() const
{
    constexpr float kLeast = 0.00001f;
    const auto some = [](float x, float y) { return std::fabs(x) > kLeast || std::fabs(y) > kLeast; };
    // Asks for a component above 0.00001 in both pairs of the first frame: (0, 0.5) passes, (0, 0)
    // does not. The second frame, from v[6] on, is not looked at.
    return some(v[2], v[3]) && some(v[4], v[5]);
}

void eBigMesh::eBasis::Adjust()
{
    for (int frame = 0; frame < 2; ++frame) {
        float* f = v + frame * 6;
        // f[3] is used twice before it is zeroed, so the order matters: 0, 2, 1, 3, 9, 9 becomes
        // 0, 5, 1, 0, 0, -3.
        f[1] += f[3];
        f[4] = 0;
        f[5] = -f[3];
        f[3] = 0;
    }
}

void eBigMesh::eBasis::Scale(float f)
{
    for (int frame = 0; frame < 2; ++frame)
        for (int k = 2; k < 6; ++k)
            v[frame * 6 + k] *= f;
}

eBigMesh::eBigMesh(int stride, uint32_t format) : eMesh(false, false) { VertexLayout(format, stride); }

eBigMesh::eBigMesh(const eBigMesh& other) : eMesh(false, false) { *this = other; }

eBigMesh& eBigMesh::operator=(const eBigMesh& other)
{
    // Needed because CopyRuns empties this mesh's runs before it reads the other's; on itself it
    // would find none left.
    if (this == &other)
        return *this;
    MakeInstanceLocal(other, 0);
    CopyRuns(other);
    bound_ = other.bound_;
    indices_ = other.indices_;
    vertexData_ = other.vertexData_;
    grid_ = other.grid_;
    basis_ = other.basis_;
    dirty_ = other.dirty_;
    return *this;
}

eBigMesh::~eBigMesh() { ReleaseSubMeshes(); }

void eBigMesh::ReleaseSubMeshes()
{
    for (eSubMesh& run : subMeshes_)
        run.Free();
    subMeshes_.clear();
}

void eBigMesh::CopyRuns(const eBigMesh& from)
{
    ReleaseSubMeshes();
    for (const eSubMesh& run : from.subMeshes_)
        subMeshes_.emplace_back().CopyFrom(run);
}

void eBigMesh::SyncCounts()
{
    const int stride = Stride();
    // 960 bytes at a stride of 32 make 30 vertices. Code that resizes the buffers directly must
    // come through here or set the counts itself; with no stride the old vertex count stays.
    OwnCounts(stride > 0 ? static_cast<int>(vertexData_.size() / static_cast<size_t>(stride)) : VertexCount(),
              static_cast<int>(indices_.size()));
}

Vec3 eBigMesh::Position(int vertex) const
{
    float p[3];
    // The position is the first 12 bytes of the vertex, copied out since the bytes may not be
    // aligned for floats.
    std::memcpy(p, VertexData(vertex), sizeof p);
    return Vec3(p[0], p[1], p[2]);
}

void eBigMesh::Position(int vertex, const Vec3& p)
{
    const float v[3] = {p.x, p.y, p.z};
    std::memcpy(VertexData(vertex), v, sizeof v);
}

// Tells whether the face's three indices exist and name existing vertices: with 10 indices, faces
// 0 to 2 can pass. The deleted mark is not consulted.
bool eBigMesh::FaceValid(int face) const
{
    const size_t i = static_cast<size_t>(face) * 3;
    if (face < 0 || i + 2 >= indices_.size())
        return false;
    for (size_t k = i; k < i + 3; ++k)
        if (indices_[k] >= static_cast<uint32_t>(VertexCount()))
            return false;
    return true;
}

// Checks nothing; a face number that may be bad goes through FaceValid first.
void eBigMesh::Triangle(int face, Vec3& a, Vec3& b, Vec3& c) const
{
    const size_t i = static_cast<size_t>(face) * 3;
    a = Position(static_cast<int>(indices_[i]));
    b = Position(static_cast<int>(indices_[i + 1]));
    c = Position(static_cast<int>(indices_[i + 2]));
}

void eBigMesh::Create()
{
    // The loops below run to these counts, so they must match the buffers first.
    SyncCounts();
    // A mesh without vertices keeps this zero box, for which Build makes no cells.
    bound_ = {Vec3(0, 0, 0), Vec3(0, 0, 0)};
    for (int v = 0; v < VertexCount(); ++v) {
        const Vec3 p = Position(v);
        // The first vertex starts the box; growing it from zero would always take in the origin.
        if (v == 0)
            bound_ = {p, p};
        else
            Include(bound_, p);
    }
    Vec3 a, b, c;
    if (!grid_.faceInfo.empty()) {
        // A loaded grid: its rectangle and face info came from storage.
        for (int f = 0; f < static_cast<int>(grid_.faceInfo.size()) && f < FaceCount(); ++f) {
            if ((grid_.faceInfo[f] & eInfoGrid::FI_DELETED) || !FaceValid(f))
                continue;
            Triangle(f, a, b, c);
            // Add rather than Append, as the face info is already there. The cells must still be
            // empty: filling them again would list the faces twice.
            grid_.Add(a, b, c, f);
        }
    } else {
        grid_.Build(bound_);
        for (size_t k = 0; k < subMeshes_.size(); ++k) {
            const eSubMesh& run = subMeshes_[k];
            // With runs over faces 0 to 9 and 8 to 15, the second run skips 8 and 9 and goes on at
            // 10, the next free number.
            for (uint32_t f = run.firstFace; f < run.firstFace + run.faceCount && f < uint32_t(FaceCount()); ++f) {
                // Runs lie one after the other: a face a run shares with an
                // earlier one, or past a gap, would take another face's number.
                if (f != grid_.faceInfo.size())
                    continue;
                // A face that names no vertex still takes its place in the
                // face info, marked deleted, so that face numbers hold.
                if (!FaceValid(static_cast<int>(f))) {
                    // It is not filed in a cell, so loops over the cells never read its corners.
                    grid_.faceInfo.push_back(static_cast<uint16_t>(k | eInfoGrid::FI_DELETED));
                    continue;
                }
                Triangle(static_cast<int>(f), a, b, c);
                grid_.Append(a, b, c, static_cast<uint16_t>(k));
            }
        }
    }
    // Must come after the filling, as the cell boxes are taken from the faces filed in them.
    UpdateAltitudes();
    dirty_.facesChanged = 1;
}

void eBigMesh::UpdateAltitudes() { UpdateAltitudes({bound_.min, bound_.max}); }

void eBigMesh::UpdateAltitudes(const xGeometry::eBoxGeneric<Vec2>& box)
{
    // Both altitudes start over from the cells visited here, so after a call for part of the mesh
    // they describe that part. If no face is found they stay crossed, lowest above highest.
    grid_.lowestAltitude = 1e38f;
    grid_.highestAltitude = -1e38f;
    ePoint2Generic<int> first, last;
    grid_.Range(box, first, last);
    Vec3 a, b, c;
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column) {
            eInfoCell& cell = grid_.Cell(column, row);
            if (cell.faces.empty()) {
                // An empty cell is left out of the altitudes; its zero box would pull them toward
                // 0.
                cell.box = {Vec3(0, 0, 0), Vec3(0, 0, 0)};
                continue;
            }
            Triangle(cell.faces.front(), a, b, c);
            // Started from a real corner for the same reason as the bound. The box can overhang
            // its cell, since a face is filed by its centroid.
            cell.box = {a, a};
            for (int face : cell.faces) {
                Triangle(face, a, b, c);
                Include(cell.box, a);
                Include(cell.box, b);
                Include(cell.box, c);
            }
            grid_.highestAltitude = std::max(grid_.highestAltitude, cell.box.max.z);
            grid_.lowestAltitude = std::min(grid_.lowestAltitude, cell.box.min.z);
        }
}

int eBigMesh::AddSubMesh(const eSubMesh& subMesh)
{
    // The argument must not be one of this mesh's own runs: emplace_back may move them before
    // CopyFrom reads it. The new run takes its own material reference.
    subMeshes_.emplace_back().CopyFrom(subMesh);
    dirty_.verticesChanged = 1;
    return static_cast<int>(subMeshes_.size()) - 1;
}

void eBigMesh::GrowVertexBuffer(int n, bool)
{
    // New vertices are all zero bytes. The resize may move the buffer, so pointers from VertexData
    // or LockVertices do not outlive it.
    vertexData_.resize(vertexData_.size() + static_cast<size_t>(n) * static_cast<size_t>(Stride()), 0);
    OwnCounts(VertexCount() + n, IndexCount());
}

void eBigMesh::Clear()
{
    // The runs, their materials and the bound are left as they are.
    indices_.clear();
    vertexData_.clear();
    grid_.Clear();
    OwnCounts(0, 0);
    dirty_.facesChanged = 1;
}

void eBigMesh::GrowIndexBuffer(int n, bool)
{
    // Here n counts indices, three to a face. Until they are filled in they all name vertex 0, and
    // the grid knows nothing of the new faces.
    indices_.resize(indices_.size() + static_cast<size_t>(n), 0);
    SyncCounts();
}

namespace {

// Whether two runs draw with the same two bitmaps; a run without material
// matches none, so that it keeps its own.
bool SameBitmaps(const xRender::xMaterial::eMaterial* a, const xRender::xMaterial::eMaterial* b)
{
    return a && b && a->Bitmap(0) == b->Bitmap(0) && a->Bitmap(1) == b->Bitmap(1);
}

}  // namespace

void eBigMesh::Pack()
{
    const size_t runs = subMeshes_.size();
    // The shorter of the two lists, so that both can be read by face number.
    const int faces = std::min(FaceCount(), static_cast<int>(grid_.faceInfo.size()));
    auto live = [&](int f) { return !(grid_.faceInfo[static_cast<size_t>(f)] & eInfoGrid::FI_DELETED); };
    auto runOf = [&](int f) { return static_cast<size_t>(grid_.faceInfo[static_cast<size_t>(f)] & eInfoGrid::FI_SUBMESH); };

    // 1. Live faces per run.
    for (eSubMesh& run : subMeshes_)
        run.faceCount = 0;
    // Counted from the face info, not from the runs' ranges, so faces appended at the end of the
    // index list count for their own run.
    for (int f = 0; f < faces; ++f)
        if (live(f) && runOf(f) < runs)
            ++subMeshes_[runOf(f)].faceCount;

    // 2. Where each run goes.
    std::vector<int> remap(runs, -1);
    size_t dropped = 0;
    for (size_t s = 0; s < runs; ++s) {
        if (remap[s] == -1 && subMeshes_[s].faceCount != 0) {
            // Say run 1 is empty, run 2 has run 0's bitmaps and run 3 its own: the places become
            // 0, -1, 0, 1. Runs 1 and 2 count as dropped, so run 3 moves down by two.
            remap[s] = static_cast<int>(s - dropped);
            for (size_t t = s + 1; t < runs; ++t)
                if (remap[t] == -1 && SameBitmaps(subMeshes_[s].material, subMeshes_[t].material))
                    remap[t] = remap[s];
        } else {
            ++dropped;
        }
    }

    // 3. The runs that stay.
    if (dropped != 0) {
        if (dropped == runs) {
            // No run has a live face: the first one stays with its material, so that the mesh does
            // not end without runs.
            for (size_t s = 1; s < runs; ++s)
                subMeshes_[s].Free();
            subMeshes_.resize(1);
        } else {
            std::vector<eSubMesh> kept;
            for (size_t s = 0; s < runs; ++s) {
                // True just for the run that opens the next place. A merged run points at a place
                // already filled, so it is freed, like an empty one.
                if (remap[s] == static_cast<int>(kept.size()))
                    kept.push_back(subMeshes_[s]);
                else
                    subMeshes_[s].Free();
            }
            subMeshes_ = std::move(kept);
        }
    }

    // 4. Face lists per run and the vertices in use.
    std::vector<std::vector<uint32_t>> lists(subMeshes_.size());
    std::vector<int> map(static_cast<size_t>(VertexCount()), -1);
    for (int f = 0; f < faces; ++f) {
        if (!live(f) || runOf(f) >= runs || !FaceValid(f))
            continue;
        const int to = remap[runOf(f)];
        if (to < 0 || to >= static_cast<int>(lists.size()))
            continue;
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t v = indices_[static_cast<size_t>(f) * 3 + k];
            lists[static_cast<size_t>(to)].push_back(v);
            // Marks the vertex as used; for now it maps to itself, and those still at -1 are the
            // gaps to fill.
            map[v] = static_cast<int>(v);
        }
    }

    // 5. Compaction from both ends.
    const size_t stride = static_cast<size_t>(Stride());
    // Gaps at the front are filled with used vertices from the back. With 0, 2 and 4 of five in
    // use, vertex 4 moves into place 1, then the search from the back meets place 3 and stops. i
    // ends as the number kept, here 3; the vertices' order is not preserved.
    int i = 0, end = VertexCount();
    for (; i < end; ++i) {
        if (map[static_cast<size_t>(i)] >= 0)
            continue;
        do
            --end;
        while (end > i && map[static_cast<size_t>(end)] < 0);
        if (end <= i)
            break;
        std::memmove(vertexData_.data() + static_cast<size_t>(i) * stride,
                     vertexData_.data() + static_cast<size_t>(end) * stride, stride);
        map[static_cast<size_t>(end)] = i;
    }
    // 6.
    vertexData_.resize(static_cast<size_t>(i) * stride);

    // 7. The indices, run by run.
    indices_.clear();
    for (size_t k = 0; k < subMeshes_.size(); ++k) {
        // The runs are written end to end without gaps, which is how Create expects them when it
        // numbers the faces.
        subMeshes_[k].firstFace = static_cast<uint32_t>(indices_.size() / 3);
        subMeshes_[k].faceCount = static_cast<uint32_t>(lists[k].size() / 3);
        for (uint32_t v : lists[k])
            indices_.push_back(static_cast<uint32_t>(map[v]));
    }
    OwnCounts(i, static_cast<int>(indices_.size()));

    // 8.
    grid_.Clear();
    // With the face info empty, Create numbers the faces anew from the runs. Face and vertex
    // numbers remembered from before Pack no longer hold.
    Create();
}

void eBigMesh::ConvertToOneTexCoord()
{
    const size_t stride = static_cast<size_t>(Stride());
    // There must be 8 bytes to drop and the 12 of the position left. The mesh's own number of sets
    // is not checked, so call this only on vertices that end in a second set.
    if (stride < 8 + 12)
        return;
    const size_t to = stride - 8;
    const size_t n = static_cast<size_t>(VertexCount());
    // Vertex 0 is already in place. Going upward, each write lands below the vertices still to be
    // read; memmove is needed because a vertex can overlap its own new place.
    for (size_t v = 1; v < n; ++v)
        std::memmove(vertexData_.data() + v * to, vertexData_.data() + v * stride, to);
    vertexData_.resize(n * to);
    // Bits 4 to 7 hold the number of coordinate sets: 0x121 becomes 0x111.
    const auto one = [](uint32_t format) { return (format & ~0xF0u) | 0x10u; };
    // Comes after the move, which worked with the old stride and count.
    VertexLayout(one(VertexFormat()), static_cast<int>(to));
    for (eSubMesh& run : subMeshes_)
        if (((run.format >> 4) & 0xF) == 2)
            run.format = static_cast<uint16_t>(one(run.format));
}

eBigMesh* eBigMesh::MakeSnapshot() const
{
    auto* snapshot = new eBigMesh;
    snapshot->MakeInstance(this, kSnapshotKey);
    // MakeInstance brings the runs; the buffers and the grid are copied here, so later edits of
    // this mesh do not reach the snapshot.
    snapshot->indices_ = indices_;
    snapshot->vertexData_ = vertexData_;
    snapshot->grid_ = grid_;
    return snapshot;
}

void eBigMesh::FromSnapshot(const eBigMesh* snapshot)
{
    // The snapshot must not be null. It is only read, so it can be restored from again.
    MakeInstance(snapshot, kSnapshotKey);
    indices_ = snapshot->indices_;
    vertexData_ = snapshot->vertexData_;
    grid_ = snapshot->grid_;
    dirty_.facesChanged = 1;
}

void eBigMesh::MakeInstance(const eResource* source, unsigned long key)
{
    // A null source or another kind of resource leaves this mesh untouched.
    const auto* from = dynamic_cast<const eBigMesh*>(source);
    if (!from)
        return;
    MakeInstanceLocal(*from, key);
    CopyRuns(*from);
}

eResource* eBigMesh::GetInstance_(unsigned long) const
{
    auto* self = const_cast<eBigMesh*>(this);
    // No copy is made, whatever the key: the caller gets this same mesh with one more reference to
    // release.
    self->AddReference();
    return self;
}

eResource* eBigMesh::NewObject(unsigned long) const { return new eBigMesh(0); }

const xRender::xMesh::eMeshKind* eBigMesh::IR_Info() const { return &bigMeshKind; }

void* eBigMesh::LockVertices(xRender::eLockType, int first, int) const
{
    // Hands out a pointer straight into the mesh's memory. Only the first vertex is checked, so
    // the caller must keep its count within the buffer.
    if (vertexData_.empty() || first < 0 || first >= VertexCount())
        return nullptr;
    return const_cast<uint8_t*>(VertexData(first));
}

void eBigMesh::DrawInfoGridCells(const std::vector<ePoint2Generic<int>>& cells, const Matrix34& world) const
{
    const xRender::xLine::eLiner liner(xRender::L_ENTITY, false);
    for (const ePoint2Generic<int>& at : cells) {
        // The cells must lie inside the grid. Their boxes date from the last UpdateAltitudes that
        // covered them.
        const xGeometry::eBox3& box = grid_.Cell(at.x, at.y).box;
        Vec3 half = (box.max - box.min) / 2;
        // Gives flat ground a visible box: a cell with all its heights at 3 is drawn from 2.5 to
        // 3.5.
        half.z += 0.5f;
        Matrix34 centre = Matrix34::ID;
        centre.Position() = (box.max + box.min) / 2;
        Matrix34 placed;
        // The box is first centred in the mesh's frame, then carried into the world.
        placed.SetMultiply(centre, world);
        xRender::DrawBox(half, placed, xColors::WHITE, liner);
    }
}

}  // namespace xBigMesh
