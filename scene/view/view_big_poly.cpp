// The big poly view.
#include "scene/view/view_big_poly.h"

#include <algorithm>

#include "base/debug.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "render/mesh/mesh_container.h"
#include "geometry/construct.h"
#include "geometry/dispatch.h"
#include "geometry/safe_cast.h"
#include "render/context/camera.h"
#include "scene/bone/bone.h"
#include "scene/view/internal/view_box.h"
#include "scene/view/internal/view_kinds.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_pool.h"
#include "scene/view/view_polygons.h"

namespace xBigMesh {
namespace {

// Draws one big mesh through a row of pool items, each a poly mesh over its own stretch of the
// mesh's faces. Edits reach the view by the mesh's dirty record: Update and PolygonsInRange look
// at it first and let UpdatePool rebuild or patch the items, which empties the record. Update then
// picks the visible cells, groups them by light and hands each item the walk steps that concern
// it, so it has to run before the items render. Mesh and items are reference counted, and the view
// holds one reference on each of them.
constexpr xDebug::eWhere kInvalidMesh{"view_polybig", 51};

}  // namespace

eBigPolyView::eBigPolyView()
{
    Flag(F_DECAL_TARGET, true);
    Flag(F_ACTIVE, true);
    Flag(F_SHADOW_CASTER, true);
    Flag(F_SHADOW_RECEIVER, true);
    ExternalParam(EP_SHADOW_RECEIVER, true);
    ExternalParam(EP_SHADOW_CASTER, true);
}

eBigPolyView::eBigPolyView(const eBigPolyView& other) : eView(other) { *this = other; }

eBigPolyView& eBigPolyView::operator=(const eBigPolyView& other)
{
    if (this == &other)
        return *this;
    eView::operator=(other);
    name_ = other.name_;
    // The new references are taken before the old ones are released, here and for the pool below.
    // Two copies share mesh and items, so releasing first could destroy an object that is about to
    // be kept.
    if (other.mesh_)
        other.mesh_->AddReference();
    ReleaseReference(mesh_);
    mesh_ = other.mesh_;
    for (ePoolItem* item : other.pool_)
        item->AddReference();
    ReleasePool();
    pool_ = other.pool_;
    shadowFrame_ = other.shadowFrame_;
    patchIndices_ = other.patchIndices_;
    visible_ = other.visible_;
    shadowBoxes_ = other.shadowBoxes_;
    split_ = other.split_;
    // Same mesh, same pool ranges.
    cellItems_ = other.cellItems_;
    return *this;
}

eBigPolyView::~eBigPolyView()
{
    ReleasePool();
    ReleaseReference(mesh_);
}

void eBigPolyView::ReleasePool()
{
    for (ePoolItem* item : pool_)
        ReleaseReference(item);
    pool_.clear();
}

void eBigPolyView::MakeInstance(const eResource* source, unsigned long key)
{
    const auto* from = static_cast<const eBigPolyView*>(source);
    eView::MakeInstanceLocal(from, key);
    name_ = from->name_;
    if (from->mesh_) {
        from->mesh_->AddReference();
        Mesh(from->mesh_);
        UpdatePool();
        // Set after UpdatePool, which empties the dirty record and would wipe the flag. The next
        // Update of a view on this mesh then rebuilds its whole pool.
        mesh_->Dirty().facesChanged = 1;
    }
}

void eBigPolyView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    eView::LoadLocal(item);
    LoadLocal(item);
}

void eBigPolyView::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::closing))
        return;
    name_ = static_cast<const string&>(Name());
    Mesh(nullptr);
    xRender::xMesh::eMesh* loaded = name_.empty() ? nullptr : xRender::xMesh::Load(xIo::eResourceName(name_));
    auto* big = dynamic_cast<eBigMesh*>(loaded);
    if (!big) {
        ReleaseReference(loaded);
        // Nothing to draw: the view takes no part in painting.
        Flag(F_ACTIVE, false);
        xDebug::Warning(0, kInvalidMesh, "Invalid mesh for BigPolyView");
        return;
    }
    big->Create();
    Mesh(big);
    shadowFrame_ = 0;
}

int eBigPolyView::GetBoundingBox(xGeometry::eBox3& box, const Matrix34&) const
{
    if (!mesh_)
        return BT_NONE;
    box = mesh_->Bound();
    return BT_LOCAL;
}

eResource* eBigPolyView::NewObject(unsigned long) const
{
    auto* view = new eBigPolyView;
    view->Name(Name());
    return view;
}

const eViewRegInfo* eBigPolyView::IR_Info() const { return &xView::xInternal::polyBigInfo; }
const char* eBigPolyView::IR_Id() const { return xView::xInternal::polyBigInfo.key; }

// No reference is added: the caller's passes to the view, which is why MakeInstance adds one
// first. The items were built from the old mesh and go with it, and the pool stays empty until the
// next UpdatePool.
void eBigPolyView::Mesh(eBigMesh* mesh)
{
    ReleasePool();
    ReleaseReference(mesh_);
    mesh_ = mesh;
    IndexCells();
}

void eBigPolyView::IndexCells()
{
    cellItems_.clear();
    if (!mesh_)
        return;
    const eInfoGrid& grid = mesh_->Grid();
    const int items = static_cast<int>(pool_.size());
    cellItems_.reserve(grid.cells.size());
    // The first and last face of a cell bound its items. Both ends are clamped to the pool; with
    // an empty pool the last is -1, and the loop in Update then runs zero times for the cell.
    for (const auto& cell : grid.cells)
        cellItems_.push_back(cell.faces.empty() ? std::make_pair(0, -1)
                                                : std::make_pair(std::max(PoolId(cell.faces.front()), 0),
                                                                 std::min(PoolId(cell.faces.back()), items - 1)));
}

// Faces from split_ on live one item further, as the item before may be only partly full. Were
// MOST_FACES 100 and split_ 250, face 249 would be in item 2 and face 250 in item 3.
int eBigPolyView::PoolId(int face) const { return face / ePoolItem::MOST_FACES + (face >= split_ ? 1 : 0); }

void eBigPolyView::Preload()
{
    for (ePoolItem* item : pool_)
        item->Preload();
}

void eBigPolyView::DeviceResetBefore()
{
    for (ePoolItem* item : pool_)
        item->DeviceResetBefore();
}

void eBigPolyView::DeviceResetAfter()
{
    for (ePoolItem* item : pool_)
        item->DeviceResetAfter();
}

void eBigPolyView::UpdatePool()
{
    if (!mesh_)
        return;
    eBigMesh::eDirty& dirty = mesh_->Dirty();
    const int faces = mesh_->FaceCount();
    // With changed faces, or when all faces are new, nothing built earlier can stay: split_ moves
    // to the end and the items are full blocks again. Otherwise split_ keeps its place and marks
    // where the faces appended since then begin.
    if (dirty.facesChanged || faces == dirty.addedCount)
        split_ = faces;
    // Rounded up: at 100 faces an item, 250 faces give 249 / 100 + 1 = 3 items, and with split_ at
    // 240 a fourth takes faces 240 to 249. Items are only added here; one past the end gets an
    // empty range when rebuilt.
    size_t size = static_cast<size_t>((faces - 1) / ePoolItem::MOST_FACES + 1);
    if (faces - 1 >= split_)
        ++size;
    while (pool_.size() < size)
        pool_.push_back(new ePoolItem(mesh_, static_cast<int>(pool_.size())));
    if (split_ == faces) {
        if (!dirty.facesChanged && dirty.verticesChanged) {
            // The faces are as they were, so the items keep their index maps and copy just the
            // marked vertices.
            eIndexArray changed;
            changed.Reset(mesh_->VertexCount());
            for (int v : dirty.vertices)
                if (v >= 0 && v < mesh_->VertexCount())
                    changed.Set(v, true);
            for (ePoolItem* item : pool_)
                item->UpdateVertices(changed);
        } else {
            for (ePoolItem* item : pool_)
                item->Rebuild(split_);
        }
    } else {
        // The faces before split_ keep their items and buffers; just the last item, which begins
        // at split_, is built again.
        pool_.back()->Rebuild(split_);
    }
    dirty = eBigMesh::eDirty();
    dirty.facesChanged = 0;
    visible_ = eCellSelection();
    IndexCells();
}

void eBigPolyView::Update(const Matrix34& world)
{
    if (!mesh_)
        return;
    if (mesh_->Dirty().facesChanged || mesh_->Dirty().verticesChanged)
        UpdatePool();
    visible_.SelectSeen(mesh_, world);
    if (!groups_)
        groups_ = std::make_shared<eLightGroups>();
    groups_->Update(visible_, mesh_->Grid(), world);
    // Each item walks only the steps whose cells hold faces of its range:
    // a cell's faces are in increasing order, and so are their items.
    const eInfoGrid& grid = mesh_->Grid();
    // A mesh shared with a view that took its dirty record first may have
    // changed its grid behind this one.
    if (cellItems_.size() != grid.cells.size())
        IndexCells();
    steps_.resize(pool_.size());
    for (std::vector<int>& steps : steps_)
        steps.clear();
    for (int n = 0; n < groups_->Count(); ++n) {
        const eLightGroups::eGroup& group = groups_->Group(groups_->At(n));
        const auto [first, last] = cellItems_[grid.Index(group.column, group.row)];
        for (int k = first; k <= last; ++k)
            steps_[static_cast<size_t>(k)].push_back(n);
    }
    for (size_t k = 0; k < pool_.size(); ++k)
        pool_[k]->FrameUpdate(*groups_, steps_[k]);
}

void eBigPolyView::Paint(const Matrix34& world)
{
    if (!mesh_)
        return;
    Update(world);
    xRender::xPolyMesh::eRenderParameters parameters;
    parameters.layer = Layer() == xRender::L_NONE ? xRender::L_GROUND : Layer();
    parameters.flags = (Flag(F_SHADOW_RECEIVER) ? uint32_t(xRender::xPolyMesh::RP_RECEIVE_SHADOW) : 0u) |
                       (Flag(F_SHADOW_CASTER) ? uint32_t(xRender::xPolyMesh::RP_CAST_SHADOW) : 0u);
    parameters.transform = &world;
    for (ePoolItem* item : pool_)
        item->Render(parameters);
    if (xInternal::showMesh.Value())
        mesh_->DrawInfoGridCells(visible_.Cells(), world);
}

const std::vector<xGeometry::eBox3>& eBigPolyView::GetShadowReceiverBoxes()
{
    const uint16_t frame = xRender::cameraPerspective->SyncFrame();
    if (frame == shadowFrame_ || !mesh_)
        return shadowBoxes_;
    shadowFrame_ = frame;
    const Matrix34 world = Bone() ? Bone()->MatrixWorld() : Matrix34::ID;
    Update(world);
    shadowBoxes_.clear();
    for (const ePoint2Generic<int>& cell : visible_.Cells()) {
        xGeometry::eBox3& box = shadowBoxes_.emplace_back();
        xGeometry::Construct(&box, mesh_->Grid().Cell(cell.x, cell.y).box, world);
    }
    return shadowBoxes_;
}

void eBigPolyView::PolygonsInRange(const xGeometry::eBoundingObject* range, xView::ePolygonsInRange& out,
                                   const Matrix34& world)
{
    if (!mesh_ || !range)
        return;
    if (mesh_->Dirty().facesChanged || mesh_->Dirty().verticesChanged) {
        UpdatePool();
        // UpdatePool emptied visible_, so shadowFrame_ leaves the current frame and
        // GetShadowReceiverBoxes makes its boxes anew.
        shadowFrame_ = 0xFFFF;
    }
    if (!xGeometry::Intersecting(*range, xView::xInternal::Placed(mesh_->Bound(), world)))
        return;
    const xGeometry::eBox3& box = *xGeometry::SafeCast<xGeometry::eBox3>(range);
    const eFaceSelection faces(mesh_, box, world);
    if (faces.begin() == faces.end())
        return;
    // The patches handed out point into patchIndices_, which is why it is a member: their indices
    // hold at most until the next call of this method or an assignment to the view.
    patchIndices_.assign(pool_.size(), {});
    Vec3 t[3];
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        const int f = *it;
        if (!mesh_->FaceValid(f))
            continue;
        mesh_->Triangle(f, t[0], t[1], t[2]);
        // The rectangle is that of the placed triangle, in world XY. Heights play no part in this
        // test, and a rectangle that just touches the box counts as in range.
        float minX = 1e38f, minY = 1e38f, maxX = -1e38f, maxY = -1e38f;
        for (const Vec3& p : t) {
            Vec3 q;
            q.SetXform(world, p);
            minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
        }
        if (minX > box.max.x || maxX < box.min.x || minY > box.max.y || maxY < box.min.y)
            continue;
        const size_t k = static_cast<size_t>(PoolId(f));
        if (k >= pool_.size())
            continue;
        const ePoolItem& item = *pool_[k];
        // Where the face's corners lie in the item's index map: with a first index of 300, face
        // 105 is at 15 to 17. A face outside the map, as when the item has not been built, is left
        // out.
        const int at = 3 * f - item.FirstIndex();
        if (item.FirstIndex() < 0 || at < 0 || at + 2 >= static_cast<int>(item.IndexMap().size()))
            continue;
        for (int c = 0; c < 3; ++c)
            patchIndices_[k].push_back(item.IndexMap()[static_cast<size_t>(at + c)]);
    }
    for (size_t k = 0; k < pool_.size(); ++k) {
        if (patchIndices_[k].empty())
            continue;
        xView::ePolygonPatch& patch = out.emplace_back();
        patch.mesh = pool_[k];
        patch.view = this;
        patch.indexCount = static_cast<uint32_t>(patchIndices_[k].size());
        patch.indices = patchIndices_[k].data();
        patch.subMesh = 0;
        patch.world = world;
    }
}

}  // namespace xBigMesh
