// Pool items: the big mesh's faces cut into poly meshes of 16-bit indices.
#include "scene/view/view_big_pool.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "geometry/construct.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/mesh/poly_mesh_submesh.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_selection.h"
#include "scene/view/internal/view_kinds.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"
#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/draw/line.h"
#include "render/effect/water.h"
#include "render/light/shadow.h"
#include "render/light/shadow_caster.h"
#include "render/material/render_flags.h"
#include "render/text/text.h"
#include "base/format.h"

namespace xBigMesh {
namespace {

// Keeps a vertex buffer with local 16-bit numbers for a stretch of the big mesh's faces, and fills
// an index buffer each frame with just the faces in visible cells. Rebuild makes the vertices and
// indexMap_, and UpdateVertices rewrites changed vertices in place. eLightGroups orders the
// visible cells so that those lit alike follow each other. FrameUpdate walks the cells in that
// order and notes runs of faces, and RenderRuns makes one draw per run, so index buffer, runs and
// groups have to come from the same frame.
constexpr int kMostIndices = ePoolItem::MOST_FACES * 3;
// Marks a mesh vertex that the item has not numbered yet, so it can't serve as a local number
// itself.
constexpr uint16_t kUnmet = 0xFFFF;
// The ground's draws: lit, and culled counter-clockwise.
constexpr uint32_t kGroundDrawFlags = 0x8 | xRender::ePrimitive::CULL_CCW;

}  // namespace

ePoolItem::ePoolItem(eBigMesh* mesh, int index) : ePolyMesh(false), index_(index), mesh_(mesh)
{
    mesh_->AddReference();
    VertexLayout(mesh_->VertexFormat(), mesh_->Stride());
    Bound(mesh_->Bound());
}

ePoolItem::~ePoolItem() { ReleaseReference(mesh_); }

eLightGroups::~eLightGroups()
{
    for (eGroup& group : groups_)
        if (group.lights)
            group.lights->Release();
}

void eLightGroups::Update(const eCellSelection& cells, const eInfoGrid& grid, const Matrix34& world)
{
    const std::vector<ePoint2Generic<int>>& visible = cells.Cells();
    count_ = static_cast<int>(visible.size());
    // Groups are not dropped when fewer cells are seen: their light lists are used again, and
    // count_ tells how many are valid this frame.
    if (groups_.size() < visible.size())
        groups_.resize(visible.size());
    const xScene::eClipper& user = xScene::ClipperUser();
    for (size_t i = 0; i < visible.size(); ++i) {
        eGroup& group = groups_[i];
        group.column = visible[i].x;
        group.row = visible[i].y;
        if (!group.lights)
            group.lights = new xRender::xLight::eEffectives;
        xGeometry::eBox3 box;
        xGeometry::Construct(&box, grid.Cell(group.column, group.row).box, world);
        xRender::xLight::MostEffective(box, group.lights, -1);
        // Cells may share a draw only if crc and border flag both match, since the haze switch of
        // a draw depends on the flag. Together they are the sort key below.
        group.crc = group.lights->CRC();
        group.beyondBorder = xScene::TouchesWorldBound(box, user);
    }
    order_.resize(visible.size());
    for (size_t i = 0; i < order_.size(); ++i)
        order_[i] = static_cast<int>(i);
    const auto before = [&](int a, int b) {
        return std::make_pair(groups_[size_t(a)].crc, groups_[size_t(a)].beyondBorder) <
               std::make_pair(groups_[size_t(b)].crc, groups_[size_t(b)].beyondBorder);
    };
    // Cells lit alike (no local light near) are in order already.
    if (!std::is_sorted(order_.begin(), order_.end(), before))
        std::stable_sort(order_.begin(), order_.end(), before);
    // Each step gets the number of the first step of its run. Sorted cells with crc 5, 5 and 9 and
    // the same flag give 0, 0 and 2. The number is itself a step, so At turns it back into a
    // group.
    numbers_.resize(order_.size());
    for (size_t n = 0; n < order_.size(); ++n) {
        const eGroup& group = groups_[size_t(order_[n])];
        const bool same = n > 0 && group.crc == groups_[size_t(order_[n - 1])].crc &&
                          group.beyondBorder == groups_[size_t(order_[n - 1])].beyondBorder;
        numbers_[n] = same ? numbers_[n - 1] : static_cast<int>(n);
    }
}

void ePoolItem::Range(int k, int split, int indexCount, int& from, int& to)
{
    // Blocks of MOST_FACES end at split, and the item after them takes up to a block from there.
    // Were MOST_FACES 100, split 250 and indexCount 840, item 2 would get indices 600 to 749 and
    // item 3 750 to 839. The 64-bit product cannot overflow for a large k.
    if (int64_t(MOST_FACES) * k >= split) {
        from = 3 * split;
        to = std::min(3 * split + kMostIndices, indexCount);
    } else {
        from = kMostIndices * k;
        to = std::min({kMostIndices * (k + 1), indexCount, 3 * split});
    }
    // When indexCount lies below from, the range has to come out empty and not negative: Rebuild
    // takes from == to as nothing to hold.
    to = std::max(to, from);
}

void ePoolItem::ReplaceSubMeshes()
{
    FreeSubmeshes();
    // One sub-mesh for each run of the mesh, in the same order and also when this item has no face
    // of it, because the sub-mesh number in the grid's faceInfo is used as the index here.
    for (const eBigMesh::eSubMesh& run : mesh_->SubMeshes()) {
        xRender::xPolyMesh::eSubMesh& sub = SubMeshes().emplace_back();
        sub.info = new xRender::xPolyMesh::eSMInfo;
        sub.info->record.vertexFormat = run.format;
        // The mesh's counts stand only until FrameUpdate writes the item's own visible stretch
        // over them.
        sub.info->record.firstFace = static_cast<uint16_t>(run.firstFace);
        sub.info->record.faceCount = static_cast<uint16_t>(run.faceCount);
        sub.material = run.material;
        if (sub.material)
            sub.material->AddReference();
    }
    // With no faces counted, Render draws nothing until the next FrameUpdate has filled the new
    // sub-meshes.
    facesThisFrame_ = 0;
    runs_.assign(mesh_->SubMeshes().size(), {});
    faces_.assign(mesh_->SubMeshes().size(), {});
}

void ePoolItem::Rebuild(int split)
{
    ReplaceSubMeshes();
    int from, to;
    Range(index_, split, static_cast<int>(mesh_->Indices().size()), from, to);
    firstIndex_ = from;
    indexMap_.clear();
    // The spans hold copies of indexMap_ values, so they end with it.
    spans_.clear();
    if (from == to)
        return;
    const size_t stride = static_cast<size_t>(mesh_->Stride());
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> remap(static_cast<size_t>(mesh_->VertexCount()), kUnmet);
    uint16_t next = 0;
    // Vertices are numbered in the order they are first met: mesh indices 7, 9, 4, 4, 9, 12 become
    // 0, 1, 2, 2, 1, 3. The bytes are added in the same order, so the data of local vertex n
    // begins at n * stride, which UpdateVertices relies on.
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
    // indexMap_[i] belongs to mesh index firstIndex_ + i. This holds while the mesh's indices are
    // those of the last Rebuild, so UpdatePool comes here only when no faces changed.
    for (size_t i = 0; i < indexMap_.size(); ++i) {
        const uint32_t v = mesh_->Indices()[static_cast<size_t>(firstIndex_) + i];
        const uint16_t own = indexMap_[i];
        // Faces share vertices, and done keeps a vertex from being copied again for each of them.
        if (!changed.Get(static_cast<int>(v)) || done[own])
            continue;
        done[own] = true;
        std::memcpy(locked + own * stride, mesh_->VertexData(static_cast<int>(v)), stride);
    }
    UnlockVertices();
}

void ePoolItem::FrameUpdate(const eLightGroups& groups, const std::vector<int>& steps)
{
    if (SubMeshes().empty())
        return;
    for (auto& runs : runs_)
        runs.clear();
    for (auto& faces : faces_)
        faces.clear();
    pieces_.clear();
    // Only the address is kept; the groups have to live and stay unchanged until Render has used
    // them.
    groups_ = &groups;
    const eInfoGrid& grid = mesh_->Grid();
    if (spans_.size() != grid.cells.size())
        spans_.assign(grid.cells.size(), eSpan{});
    const size_t subMeshes = SubMeshes().size();
    counts_.assign(subMeshes, 0);
    // These start inside out, so that the first index met sets both ends.
    low_.assign(subMeshes, 0xFFFF);
    high_.assign(subMeshes, 0);
    const bool wireframe = xInternal::showWireframe.Value();
    const int firstFace = firstIndex_ / 3;
    const int endFace = (firstIndex_ + static_cast<int>(indexMap_.size())) / 3;
    // The steps rise, so cells lit alike come one after the other and AddRun needs to look only at
    // the last run.
    for (const int n : steps) {
        const eLightGroups::eGroup& group = groups.Group(groups.At(n));
        const int number = groups.Number(n);
        // A cell lists its faces in increasing order: only the item's
        // stretch of them is walked, a row of consecutive faces of one
        // sub-mesh at a time; once known, a cell of one sub-mesh or of
        // none in the range is not walked again.
        const size_t cell = grid.Index(group.column, group.row);
        const std::vector<int>& faces = grid.cells[cell].faces;
        eSpan& span = spans_[cell];
        if (span.state == eSpan::UNKNOWN)
            Gather(span, faces, firstFace, endFace);
        if (span.state == eSpan::NONE)
            continue;
        if (span.state == eSpan::KNOWN) {
            // One sub-mesh: the cell's indices as gathered.
            const uint16_t k = span.subMesh;
            // Pieces hold pointers into the spans or indexMap_; neither may be resized before the
            // copy at the end of this method.
            AddPiece(k, span.indices.data(), span.indices.size());
            AddRun(k, number, static_cast<int>(span.indices.size() / 3));
            if (wireframe)
                AddFaces(k, std::lower_bound(faces.begin(), faces.end(), firstFace),
                         std::lower_bound(faces.begin(), faces.end(), endFace));
            low_[k] = std::min(low_[k], span.low);
            high_[k] = std::max(high_[k], span.high);
            continue;
        }
        // Several sub-meshes: a row of consecutive faces of one at a time.
        auto f = std::lower_bound(faces.begin(), faces.end(), firstFace);
        while (f != faces.end() && *f < endFace) {
            const uint16_t k = grid.faceInfo[static_cast<size_t>(*f)] & eInfoGrid::FI_SUBMESH;
            auto last = f + 1;
            // Faces 12, 13, 14 and 17 of one sub-mesh make a row of three and a row of one.
            // Consecutive faces have their indices side by side in indexMap_, so a row is a single
            // piece.
            while (last != faces.end() && *last == *(last - 1) + 1 && *last < endFace &&
                   (grid.faceInfo[static_cast<size_t>(*last)] & eInfoGrid::FI_SUBMESH) == k)
                ++last;
            if (k < subMeshes) {
                // With firstIndex_ 750, face 252 begins at 756 - 750 = 6 in the map.
                const auto from = indexMap_.begin() + (3 * *f - firstIndex_);
                const auto to = from + 3 * (last - f);
                AddPiece(k, &*from, static_cast<size_t>(to - from));
                AddRun(k, number, static_cast<int>(last - f));
                if (wireframe)
                    AddFaces(k, f, last);
                for (auto v = from; v != to; ++v)
                    low_[k] = std::min(low_[k], *v), high_[k] = std::max(high_[k], *v);
            }
            f = last;
        }
    }
    // Each sub-mesh's stretch of the buffer, in sub-mesh order: the pieces
    // are copied straight to their place.
    uint32_t total = 0;
    for (size_t k = 0; k < subMeshes; ++k) {
        xRender::xPolyMesh::eSMInfo::eRecord& record = SubMeshes()[k].info->record;
        // Index counts of 6, 0 and 9 give start offsets 0, 6 and 6, a total of 15, and face counts
        // of 2, 0 and 3.
        const uint32_t count = counts_[k];
        record.faceCount = static_cast<uint16_t>(count / 3);
        record.firstFace = static_cast<uint16_t>(total / 3);
        counts_[k] = total;  // from here on, where its next piece goes
        total += count;
        // Without indices low_ and high_ still have their start values, which give no vertex
        // range.
        if (count == 0)
            continue;
        record.firstVertex = low_[k];
        record.vertexCount = static_cast<uint16_t>(high_[k] - low_[k] + 1);
    }
    facesThisFrame_ = static_cast<int>(total / 3);
    if (total == 0)
        return;
    // The buffer is replaced only when it holds fewer indices.
    const int needed = static_cast<int>(total);
    const int capacity = IndexBufferObject() ? static_cast<int>(IndexBufferObject()->GetLength() / 2) : 0;
    if (capacity < needed)
        GrowIndexBuffer(needed - IndexCount(), true);
    if (uint16_t* locked = LockIndices(xRender::LOCK_WRITE, 0, needed)) {
        for (const ePiece& piece : pieces_) {
            // counts_ now works as a write cursor per sub-mesh. Pieces go in as they were
            // collected, so the faces lie in the same order as the runs.
            std::memcpy(locked + counts_[piece.subMesh], piece.from, piece.count * sizeof(uint16_t));
            counts_[piece.subMesh] += piece.count;
        }
        UnlockIndices();
    }
    Counts(VertexCount(), needed);
}

void ePoolItem::AddPiece(uint16_t k, const uint16_t* from, size_t count)
{
    pieces_.push_back({from, static_cast<uint32_t>(count), k});
    counts_[k] += static_cast<uint32_t>(count);
}

void ePoolItem::AddRun(uint16_t k, int group, int faces)
{
    auto& runs = runs_[k];
    // A run is a group number and a face count. Numbers 0, 0 and 2 with 4, 3 and 5 faces become
    // (0, 7) and (2, 5).
    if (runs.empty() || runs.back().first != group)
        runs.emplace_back(group, 0);
    runs.back().second += faces;
}

void ePoolItem::AddFaces(uint16_t k, std::vector<int>::const_iterator from, std::vector<int>::const_iterator to)
{
    faces_[k].insert(faces_[k].end(), from, to);
}

void ePoolItem::Gather(eSpan& span, const std::vector<int>& faces, int firstFace, int endFace) const
{
    const eInfoGrid& grid = mesh_->Grid();
    span = eSpan{};
    span.state = eSpan::KNOWN;
    bool first = true;
    for (auto f = std::lower_bound(faces.begin(), faces.end(), firstFace); f != faces.end() && *f < endFace; ++f) {
        const uint16_t k = grid.faceInfo[static_cast<size_t>(*f)] & eInfoGrid::FI_SUBMESH;
        // A second sub-mesh, or a number without one, ends the gathering: the span is left MIXED
        // with no indices, and FrameUpdate walks such a cell row by row every frame.
        if (k >= SubMeshes().size() || (!first && k != span.subMesh)) {
            span = eSpan{};
            span.state = eSpan::MIXED;
            return;
        }
        span.subMesh = k;
        first = false;
        for (int c = 0; c < 3; ++c) {
            const uint16_t v = indexMap_[static_cast<size_t>(3 * *f - firstIndex_ + c)];
            span.indices.push_back(v);
            span.low = std::min(span.low, v);
            span.high = std::max(span.high, v);
        }
    }
    if (first)
        span.state = eSpan::NONE;
}

void ePoolItem::Render(const xRender::xPolyMesh::eRenderParameters& parameters)
{
    if (VertexCount() == 0 || IndexCount() == 0 || SubMeshes().empty() || FacesThisFrame() == 0)
        return;
    if (xInternal::showWireframe.Value())
        RenderWireframe(parameters.transform ? *parameters.transform : Matrix34::ID);
    else if (!xInternal::multipleLightsGround.Value() || !groups_)
        ePolyMesh::Render(parameters);
    else
        RenderRuns(parameters);
}

void ePoolItem::RenderRuns(const xRender::xPolyMesh::eRenderParameters& parameters) const
{
    using namespace xRender;
    const bool shadows = xShadow::type >= 1;
    const bool casts = shadows && (parameters.flags & xPolyMesh::RP_CAST_SHADOW) != 0;
    const bool reflected = (paintTargets & PT_REFLECTION) != 0;
    const bool scene = (paintTargets & PT_SCENE) != 0;
    const bool fogged = xScene::FogEnabled();
    for (size_t k = 0; k < SubMeshes().size(); ++k) {
        const xPolyMesh::eSubMesh& sub = SubMeshes()[k];
        const xPolyMesh::eSMInfo::eRecord& record = sub.Record();
        if (record.faceCount == 0)
            continue;
        xMaterial::eMaterial* material = sub.material;
        ePrimitive p;
        p.layer = L_GROUND;
        p.transform = parameters.transform ? *parameters.transform : Matrix34::ID;
        p.Material(material, false);
        p.flags = parameters.flags | kGroundDrawFlags;
        p.colorFactor = xColors::WHITE;
        p.firstFace = record.firstFace;
        p.faceCount = record.faceCount;
        p.firstVertex = record.firstVertex;
        p.vertexCount = record.vertexCount;
        p.vertexFormat = record.vertexFormat;
        p.Mesh(const_cast<ePoolItem*>(this));
        p.subMesh = static_cast<uint32_t>(k);
        p.params |= P_VCOLOR | P_BOUNDARY_HAZE;
        if (shadows && xShadow::xSingle::Receiver(p))
            P_SHADOW_TYPE.Set(p.params, static_cast<uint32_t>(xShadow::type));
        if (fogged)
            P_FOGOFWAR_TYPE.Set(p.params, 1);
        if (material)
            material->SetupPrimitive(p);
        // Shadows and reflections take the sub-mesh's whole stretch, so they come before the runs
        // below narrow p.
        if (casts)
            xShadow::xSingle::AddPrimitive(&p);
        if (reflected)
            xWater::AddPrimitive(&p);
        if (!scene)
            continue;
        // One draw per run of cells lit alike; a run whose cells no light
        // reaches keeps the lights of the run before.
        for (const auto& [number, count] : runs_[k]) {
            const eLightGroups::eGroup& group = groups_->Group(groups_->At(number));
            if (!group.lights->indices.empty())
                p.EffectiveLights(group.lights);
            p.faceCount = count;
            if (group.beyondBorder)
                p.params |= P_BOUNDARY_HAZE;
            else
                p.params &= ~uint32_t(P_BOUNDARY_HAZE);
            if (material)
                material->SetupPrimitive(p);
            (new ePrimitive(p))->Insert();
            // Runs follow each other in the buffer: from first face 10, runs of 7 and 5 draw faces
            // 10 to 16 and 17 to 21. p goes on changing, so each draw gets its own copy.
            p.firstFace += count;
        }
    }
}

void ePoolItem::RenderWireframe(const Matrix34& world) const
{
    static const eRGBAColor kByItem[] = {xColors::WHITE, xColors::YELLOW, xColors::CYAN, xColors::RED};
    const bool coloured = xInternal::showColorWireframe.Value();
    const bool labels = xInternal::showFaces.Value();
    const xRender::xLine::eLiner liner(xRender::L_GROUND, false);
    for (size_t k = 0; k < faces_.size(); ++k) {
        eRGBAColor colour = xColors::WHITE;
        if (coloured)
            colour = !SubMeshes()[k].material ? xColors::BLACK
                     : index_ < 4             ? kByItem[index_]
                                              : xColors::GRAY;
        char tint[8];
        std::snprintf(tint, sizeof tint, "%02x%02x%02x", colour.r, colour.g, colour.b);
        // By reference, since TextPrepare below gets &f: each element of faces_ has its own
        // address, where a copy would offer the loop variable's.
        for (const int& f : faces_[k]) {
            Vec3 t[3];
            mesh_->Triangle(f, t[0], t[1], t[2]);
            // The lines are lifted a little in mesh space, before the transform, so they do not
            // lie in the ground's own surface.
            for (Vec3& p : t)
                p.SetXform(world, Vec3(p.x, p.y, p.z + 0.05f));
            liner.Add(t[0], t[1], colour);
            liner.Add(t[1], t[2], colour);
            liner.Add(t[2], t[0], colour);
            if (!labels)
                continue;
            xRender::xText::TextPrepare(&f, 0);
            xRender::xText::TextSet(format("<c(%1%)>%2%") % tint % f);
            xRender::xText::TextRender((t[0] + t[1] + t[2]) / 3, xRender::L_INFO, 17);
        }
    }
}

}  // namespace xBigMesh
