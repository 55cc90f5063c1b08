// Grass clusters: 20 x 20 cells in one mesh, every grass cell's model
// placed on the land at the cell, the cells' triangles in row order.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/debug.h"
#include "render/mesh/mesh.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_grass_material.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/land/land_queries.h"

namespace xScene::xLand::xGrass {

namespace {

// Turns the grid's grass cells into one mesh per cluster. Update lays out the cluster grid when
// there is none, widens the cell rectangle of the clusters it touches, then passes them to
// UpdateCluster, which drops the old mesh and builds a new one. The vertices go into the mesh,
// while indices and entries stay in the cluster. The cell grid must exist first, as Update does
// nothing on an empty one.
constexpr xDebug::eWhere kTooMany{"land_grass", 421};
// Indices are 16 bits wide, so a cluster holds at most 65535 vertices, the last at index 65534;
// its triangles share the limit.
constexpr int kMaxElements = 65535;

// The frame on the land: up along the normal, x towards the heading.
Matrix34 Frame(const Vec3& normal, float heading, const Vec3& origin)
{
    Vec3 x(std::cos(heading), std::sin(heading), 0);
    Vec3 along = normal;
    // Removes from the heading the part that points along the normal, so x lies in the slope. This
    // needs a unit normal that is not parallel to the heading. With heading 0 and normal (0.6, 0,
    // 0.8), x becomes (0.64, 0, -0.48), then (0.8, 0, -0.6) at unit length.
    along.Scale(x.x * normal.x + x.y * normal.y + x.z * normal.z);
    x -= along;
    x.Unify();
    Vec3 y;
    y.SetCross(normal, x);
    Matrix34 m;
    m.AxisX() = x;
    m.AxisY() = y;
    m.AxisZ() = normal;
    m.Position() = origin;
    return m;
}

void Grow(xGeometry::eBox3& box, const xGeometry::eBox3& add, bool first)
{
    if (first) {
        box = add;
        return;
    }
    box.min.Set(std::min(box.min.x, add.min.x), std::min(box.min.y, add.min.y), std::min(box.min.z, add.min.z));
    box.max.Set(std::max(box.max.x, add.max.x), std::max(box.max.y, add.max.y), std::max(box.max.z, add.max.z));
}

}  // namespace

eManager::eCluster::eCluster(const eCluster& other) { *this = other; }

eManager::eCluster& eManager::eCluster::operator=(const eCluster& other)
{
    // Without this test Release would empty the very cluster being copied.
    if (this == &other)
        return *this;
    Release();
    inUse = other.inUse;
    box = other.box;
    center = other.center;
    cells = other.cells;
    mesh = other.mesh;
    if (mesh)
        mesh->AddReference();
    drawTriangles = other.drawTriangles;
    indices = other.indices;
    entries = other.entries;
    return *this;
}

eManager::eCluster::~eCluster() { Release(); }

// Leaves inUse and cells alone, because UpdateCluster releases first and then still reads both to
// know what to build.
void eManager::eCluster::Release()
{
    ReleaseReference(mesh);
    indices.clear();
    entries.clear();
    drawTriangles = 0;
}

void eManager::ReleaseClusters()
{
    clusters_.clear();
    clusterBound_ = eRect();
    // Both lists point into clusters_, so they must not outlive its elements.
    visible_.clear();
    visibleOut_.clear();
}

eManager::eCluster& eManager::ClusterAt(int x, int y)
{
    // Row by row from the bound's corner, with no range check. For a bound starting at (-1, 0) and
    // 3 wide, cluster (1, 1) is element 1 * 3 + 2 = 5.
    return clusters_[size_t(y - clusterBound_.top) * size_t(clusterBound_.Width()) + size_t(x - clusterBound_.left)];
}

const eManager::eCluster* eManager::Cluster(int x, int y) const
{
    if (x < clusterBound_.left || x >= clusterBound_.right || y < clusterBound_.top || y >= clusterBound_.bottom)
        return nullptr;
    return &const_cast<eManager*>(this)->ClusterAt(x, y);
}

void eManager::Update() { Update(cells_.Bound()); }

void eManager::Update(const eRect& cells)
{
    const eRect& grid = cells_.Bound();
    eRect rect = cells;
    if (clusters_.empty()) {
        if (grid.Empty())
            return;
        // The grid's right and bottom are exclusive, hence the - 1 before the division and the + 1
        // after it. Cells -5 to 44 give clusters -1 to 2, so the bound runs from -1 to 3.
        clusterBound_ = eRect{ClusterOf(grid.left), ClusterOf(grid.top), ClusterOf(grid.right - 1) + 1,
                              ClusterOf(grid.bottom - 1) + 1};
        clusters_.assign(size_t(clusterBound_.Width()) * size_t(clusterBound_.Height()), eCluster());
        // The first build takes the whole grid whatever was asked for, or grass outside the
        // request would have no cluster in use.
        rect = grid;
    }
    rect = eRect{std::max(rect.left, grid.left), std::max(rect.top, grid.top), std::min(rect.right, grid.right),
                 std::min(rect.bottom, grid.bottom)};
    if (rect.Empty())
        return;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            // This pass only widens the rectangles. A cell that lost its grass stays inside and is
            // skipped during the rebuild.
            if (!cells_.At(x, y).Grass())
                continue;
            eCluster& cluster = ClusterAt(ClusterOf(x), ClusterOf(y));
            if (!cluster.inUse) {
                cluster.inUse = true;
                cluster.cells = eRect{x, y, x + 1, y + 1};
            } else {
                eRect& c = cluster.cells;
                c = eRect{std::min(c.left, x), std::min(c.top, y), std::max(c.right, x + 1), std::max(c.bottom, y + 1)};
            }
        }
    // Clusters without grass are visited too, so that one whose last grass was removed loses its
    // mesh. Cells 15 to 24 touch clusters 0 and 1.
    for (int y = ClusterOf(rect.top); y <= ClusterOf(rect.bottom - 1); ++y)
        for (int x = ClusterOf(rect.left); x <= ClusterOf(rect.right - 1); ++x)
            UpdateCluster(x, y);
    Invalidate();
}

void eManager::UpdateCluster(int cx, int cy)
{
    if (cx < clusterBound_.left || cx >= clusterBound_.right || cy < clusterBound_.top || cy >= clusterBound_.bottom)
        return;
    eCluster& cluster = ClusterAt(cx, cy);
    cluster.Release();
    if (!cluster.inUse)
        return;
    std::vector<ePattern>& patterns = ePatterns::Get()->List();
    std::vector<eGrassVertex> vertices;
    bool dropped = false;
    // The cluster's rectangle may be older than the grid's present bound, and At needs cells
    // inside that bound.
    const eRect covered{std::max(cluster.cells.left, cells_.Bound().left), std::max(cluster.cells.top, cells_.Bound().top),
                        std::min(cluster.cells.right, cells_.Bound().right),
                        std::min(cluster.cells.bottom, cells_.Bound().bottom)};
    int triangles = 0;
    for (int y = covered.top; y < covered.bottom; ++y)
        for (int x = covered.left; x < covered.right; ++x) {
            eCell& cell = cells_.At(x, y);
            if (!cell.Grass())
                continue;
            // A cell the editor wrote with a pattern or model that is not
            // there shows nothing.
            if (size_t(cell.Pattern()) >= patterns.size() ||
                size_t(cell.Model()) >= patterns[size_t(cell.Pattern())].models.size())
                continue;
            ePattern::eModel& model = patterns[size_t(cell.Pattern())].models[size_t(cell.Model())];
            try {
                model.Flatten();
            } catch (...) {
                // Records which pattern broke the build before the exception goes on to the
                // caller.
                failedPattern_ = cell.Pattern();
                throw;
            }
            // Tested before anything is appended, so a model goes in whole or not at all. With
            // 65000 vertices placed, a model of 600 is refused, yet a later one of 500 still fits.
            // The refused cell is emptied in the grid itself, so Store writes it as empty.
            if (vertices.size() + model.vertices.size() > size_t(kMaxElements) ||
                triangles + model.triangles > kMaxElements) {
                cell.word = 0;
                dropped = true;
                continue;
            }
            const Vec2 c = CellToWorld(x, y);
            const float h = LandAltitude(c);
            cell.altitude = h;
            const Vec3 origin(c.x, c.y, h);
            xGeometry::eBox3 placed = model.box;
            placed.min += origin;
            placed.max += origin;
            // The first placed cell replaces the box left from the previous build; later ones
            // extend it.
            Grow(cluster.box, placed, cluster.entries.empty());
            const float dx = 500 - c.x, dy = 500 - c.y;
            // A wave over the distance from (500, 500), the same for all vertices of a cell: 0 at
            // that point and about 1 at 157 units.
            const float phase = std::sin(std::sqrt(dx * dx + dy * dy) * 0.01f);
            const Vec3 normal = LandNormal(c);
            const Matrix34 frame = Frame(normal, cell.Heading(), origin);
            const size_t base = vertices.size();
            for (const eGrassVertex& v : model.vertices) {
                eGrassVertex out = v;
                out.position = frame.Xform(v.position);
                out.normal = normal;
                out.phase = phase;
                vertices.push_back(out);
            }
            // Model indices start at 0, so they are shifted past the vertices already placed.
            for (uint16_t i : model.indices)
                cluster.indices.push_back(uint16_t(i + base));
            // Stores the triangle count before this model. Models of 4 and 6 triangles get first 0
            // and 4.
            cluster.entries.push_back({x, y, triangles, model.triangles});
            triangles += model.triangles;
        }
    if (cluster.entries.empty()) {
        // With no cell placed the cluster is free again, and the next Update starts its rectangle
        // afresh.
        cluster.inUse = false;
    } else {
        cluster.mesh = new eGrassMesh;
        cluster.mesh->Create(kGrassVertexFormat, int(vertices.size()), int(cluster.indices.size()));
        if (void* data = cluster.mesh->LockVertices(xRender::LOCK_WRITE, 0, 0)) {
            std::memcpy(data, vertices.data(), vertices.size() * sizeof(eGrassVertex));
            cluster.mesh->UnlockVertices();
        }
        cluster.center = cluster.box.Center();
    }
    if (dropped)
        xDebug::Warning(0, kTooMany, "Too many polygons in grass cluster. Some cells were cleared.");
}

}  // namespace xScene::xLand::xGrass
