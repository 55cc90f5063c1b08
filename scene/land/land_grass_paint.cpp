// Painting the grass: once per camera frame the clusters in view are chosen
// and sorted, and each one's index buffer is rewritten to list only its
// cells in reach, in blending order; every paint then submits one primitive
// per cluster with triangles to draw.
#include <algorithm>
#include <exception>

#include "base/color.h"
#include "base/debug.h"
#include "base/format.h"
#include "geometry/frustum.h"
#include "geometry/sphere.h"
#include "render/context/camera.h"
#include "render/draw/line.h"
#include "render/mesh/mesh.h"
#include "render/context/primitive.h"
#include "render/material/render_flags.h"
#include "render/light/shadow.h"
#include "scene/land/internal/land_grass_settings.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_grass_material.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"

namespace xScene::xLand::xGrass {

namespace {

// Paint is the entry point and calls Prepare when the camera's frame number has changed; further
// paints of that frame reuse its results. Prepare builds the clusters if there are none, fills
// visible_ and leaves in each visible cluster a packed index buffer with its drawTriangles count,
// which is what Paint submits. visible_ holds pointers into clusters_, so it is good only while
// those clusters stay in place. The distances kept for sorting and range checks are squared
// throughout.
constexpr xDebug::eWhere kModelMissing{"land_grass", 520};
// The radius of a cell's visibility sphere.
constexpr float kCellRadius = 2.0f;
// Primitive flags of every grass draw, and the culling bit.
constexpr uint32_t kPrimitiveFlags = 8;
constexpr uint32_t kCullFlag = 1;
constexpr uint16_t kBlendOn = 3;
constexpr uint16_t kBlendOff = 2;

// Squared, which saves the root: squares sort in the same order as the distances, and the range
// check compares with reach2.
float Distance2(const Vec3& a, const Vec3& b)
{
    Vec3 d = a;
    d -= b;
    return d.Norm2();
}

// Whether the sphere about p meets the box.
bool Reaches(const xGeometry::eBox3& box, const Vec3& p, float radius)
{
    // The gap to the box along x, 0 when p lies within its span: for a box from 0 to 10, p.x = 13
    // gives 3. With a gap of 4 along y and 0 along z the sum is 25, so a radius of 5 just reaches.
    // A point inside the box is always in reach.
    const float dx = std::max({box.min.x - p.x, 0.0f, p.x - box.max.x});
    const float dy = std::max({box.min.y - p.y, 0.0f, p.y - box.max.y});
    const float dz = std::max({box.min.z - p.z, 0.0f, p.z - box.max.z});
    return dx * dx + dy * dy + dz * dz <= radius * radius;
}

// Stable, so items at equal distance keep their list order instead of swapping places from frame
// to frame. Blending needs the farthest first, so that nearer grass is laid over what is behind
// it.
template <class T>
void Order(std::vector<T>& list, bool farthestFirst)
{
    if (farthestFirst)
        std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.distance > b.distance; });
    else
        std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.distance < b.distance; });
}

}  // namespace

void eManager::Paint()
{
    if (!material_ || !Active() || !xInternal::option.on)
        return;
    const uint16_t frame = xRender::cameraPerspective->SyncFrame();
    if (int32_t(frame) != frame_) {
        frame_ = frame;
        Prepare();
    }
    const bool blend = xInternal::blend.Value() != 0;
    const bool highlight = xInternal::highlight.Value();
    const xRender::eLayerId& layer = blend ? xRender::L_ALPHA : xRender::L_ENTITY;
    for (const eVisible& visible : visible_) {
        const eCluster& cluster = *visible.cluster;
        // The count is 0 when no cell of the cluster passed the tests or its index buffer could
        // not be locked.
        if (cluster.drawTriangles <= 0 || !cluster.mesh)
            continue;
        xRender::ePrimitive* primitive = new xRender::ePrimitive;
        primitive->layer = layer;
        primitive->Mesh(cluster.mesh);
        primitive->Material(material_, false);
        // Prepare packs the chosen triangles at the start of the buffer. What follows them is left
        // from earlier frames, so faceCount must stop at drawTriangles.
        primitive->firstFace = 0;
        primitive->faceCount = cluster.drawTriangles;
        primitive->vertexCount = cluster.mesh->VertexCount();
        primitive->flags = kPrimitiveFlags | (xInternal::cull.Value() != 0 ? kCullFlag : 0);
        primitive->vertexFormat = kGrassVertexFormat;
        // A reference into the primitive, so the flags set below go straight into it and are in
        // place before SetupPrimitive and Insert.
        uint32_t& params = primitive->Material();
        params |= xRender::P_VCOLOR;
        if (highlight) {
            params |= xRender::P_TFACTOR;
            primitive->colorFactor = xColors::RED;
        }
        if (TouchesWorldBound(cluster.box))
            params |= xRender::P_BOUNDARY_HAZE;
        if (xRender::xShadow::type >= 2)
            xRender::P_SHADOW_TYPE.Set(params, uint32_t(xRender::xShadow::type));
        if (FogEnabled())
            xRender::P_FOGOFWAR_TYPE.Set(params, 1);
        material_->SetupPrimitive(*primitive);
        primitive->Insert();
    }
    if (xInternal::showClusters.Value() != 0) {
        const xRender::xLine::eLiner liner(xRender::L_ENTITY, true);
        for (const eVisible& visible : visible_) {
            const xGeometry::eBox3& box = visible.cluster->box;
            Matrix34 at = Matrix34::ID;
            at.Position() = visible.cluster->center;
            Vec3 half = box.max;
            half -= box.min;
            half.Scale(0.5f);
            xRender::DrawBox(half, at, xColors::WHITE, liner);
        }
    }
}

void eManager::Prepare()
{
    if (clusters_.empty()) {
        // A model that cannot be had empties its pattern's cells, once, and
        // the build goes on without them.
        const size_t patterns = ePatterns::Get()->List().size();
        // One attempt more than there are patterns, as each failure drops one: with 3 patterns,
        // three may fail and the fourth attempt builds what is left.
        for (size_t attempt = 0; attempt <= patterns; ++attempt) {
            try {
                // Reset before each attempt, so that a value of 0 or more in the handler names the
                // pattern that failed in this one. If it is still -1, no pattern is to blame and
                // the exception is passed on.
                failedPattern_ = -1;
                Update();
                break;
            } catch (const std::exception& e) {
                // Copied before ReleaseClusters, so that nothing done there can change it. The
                // release throws away the half-built clusters before the next attempt.
                const int pattern = failedPattern_;
                ReleaseClusters();
                if (pattern < 0)
                    throw;
                DropPattern(pattern);
                xDebug::Warning(0, kModelMissing,
                                format("%1% The grass cells of pattern %2% were cleared.") % e.what() % pattern);
            }
        }
    }
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const xGeometry::eFrustum& frustum = camera.Frustum();
    const Vec3& eye = camera.Position();
    const bool highlight = xInternal::highlight.Value();
    const bool farthestFirst = xInternal::blend.Value() != 0;
    const float reach = xInternal::distance.Value();
    const float reach2 = reach * reach;

    visible_.clear();
    for (eCluster& cluster : clusters_) {
        if (!cluster.inUse || !cluster.mesh || !xGeometry::Intersecting(frustum, cluster.box))
            continue;
        // A coarse test that spares looking at the cells of a cluster wholly out of range.
        // Highlighting lifts the range limit here and for the cells below, leaving the frustum as
        // the limit.
        if (!highlight && !Reaches(cluster.box, eye, reach))
            continue;
        visible_.push_back({&cluster, Distance2(eye, cluster.center)});
    }
    Order(visible_, farthestFirst);

    for (const eVisible& visible : visible_) {
        eCluster& cluster = *visible.cluster;
        cellOrder_.clear();
        for (const eCluster::eEntry& entry : cluster.entries) {
            const Vec2 c = CellToWorld(entry.x, entry.y);
            // An entry outside the cell grid gets altitude 0 instead of a read beyond the grid.
            const Vec3 centre(c.x, c.y, cells_.Contains(entry.x, entry.y) ? cells_.At(entry.x, entry.y).altitude : 0);
            const float d2 = Distance2(eye, centre);
            // A cell at exactly the reach is left out: with a reach of 100, a d2 of 10000 fails.
            // Written as a negated less-than, it also drops a distance that is not a number.
            if (!highlight && !(d2 < reach2))
                continue;
            // The sphere keeps a cell whose centre is just out of view while its grass may still
            // show.
            if (!xGeometry::Intersecting(frustum, xGeometry::eSphere3{centre, kCellRadius}))
                continue;
            cellOrder_.push_back({&entry, d2});
        }
        Order(cellOrder_, farthestFirst);
        int32_t total = 0;
        if (uint16_t* out = cluster.mesh->LockIndices(xRender::LOCK_WRITE, 0, 0)) {
            for (const eCellOrder& cell : cellOrder_) {
                // first and triangles count triangles, hence the factor 3. A cell with first 10
                // and 4 triangles copies indices 30 to 41; with total at 6 they land at 18 to 29.
                // cluster.indices stays whole as the source for the next frame.
                const size_t from = size_t(cell.entry->first) * 3, count = size_t(cell.entry->triangles) * 3;
                std::copy_n(cluster.indices.begin() + std::ptrdiff_t(from), count, out + size_t(total) * 3);
                total += cell.entry->triangles;
            }
            cluster.mesh->UnlockIndices();
        }
        // Still 0 if the lock failed, so Paint passes the cluster over.
        cluster.drawTriangles = total;
    }
    // Must agree with the sort order chosen above, since the one material serves all clusters.
    material_->BlendMode(farthestFirst ? kBlendOn : kBlendOff);

    visibleOut_.clear();
    for (const eVisible& visible : visible_)
        visibleOut_.push_back(visible.cluster);
}

}  // namespace xScene::xLand::xGrass
