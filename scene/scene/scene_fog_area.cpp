// The fog's areas, and the sector, polygon and ground-following meshes
// they are drawn with.
#include "scene/scene/scene_fog_area.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/color.h"
#include "geometry/polygon2.h"
#include "render/material/material_registry.h"
#include "render/mesh/mesh_vertices.h"
#include "render/context/operation_id.h"
#include "render/context/paint_targets.h"
#include "render/mesh/poly_mesh.h"
#include "render/material/render_flags.h"
#include "scene/land/land_queries.h"
#include "scene/scene/internal/scene_fog_settings.h"

namespace xScene::xFog {
namespace {

// Draws the fog's areas: eArea::Render asks the area for its transform, has CreateMesh build the
// mesh on first use and keeps it for later frames. The builders gather points and triangle indices
// and hand them to MakeMesh, which returns a reference-counted mesh that copied areas share. A
// builder whose points exceed the vertex limit returns null, and nothing is drawn from it.
// GroundizeMesh moves the vertices of a finished mesh to the height of the land.
constexpr float kRingStep = 2.0f;
constexpr float kGroundLift = 0.5f;
constexpr float kFullCircle = 6.2831853f;

// A white vertex-colour mesh of one sub-mesh with the points and the
// triangles (three indices each).
xRender::xPolyMesh::ePolyMesh* MakeMesh(const std::vector<Vec3>& points, const std::vector<uint16_t>& indices)
{
    using namespace xRender;
    // Held by the unique_ptr until the end, so an exception on the way frees the mesh; the caller
    // takes over the released pointer.
    auto mesh = std::make_unique<xPolyMesh::ePolyMesh>(true);
    mesh->Create(VF_POSITION | VF_COLOR1, int(points.size()), int(indices.size()));
    {
        const xMesh::eVertices vertices = mesh->Vertices(0);
        for (int i = 0; i < vertices.size(); ++i) {
            vertices[i].Position() = points[size_t(i)];
            vertices[i].Color() = xColors::WHITE;
        }
    }
    if (!indices.empty()) {
        uint16_t* out = mesh->LockIndices(LOCK_WRITE, 0, 0);
        std::copy(indices.begin(), indices.end(), out);
        mesh->UnlockIndices();
    }
    xPolyMesh::eSubMesh sub;
    sub.info = new xPolyMesh::eSMInfo;
    sub.info->record = {uint16_t(VF_POSITION | VF_COLOR1), 0, uint16_t(indices.size() / 3), 0,
                        uint16_t(points.size()), 0};
    sub.material = xMaterial::Create("vertex_color");
    mesh->SubMeshes().push_back(std::move(sub));
    // Needs at least one point. Both builders see to that: the sector adds its centre, and the
    // polygon has three corners or more. Starting from a real point keeps the origin from being
    // drawn into the box.
    xGeometry::eBox3 bound{points.front(), points.front()};
    for (const Vec3& p : points) {
        bound.min = Vec3(std::min(bound.min.x, p.x), std::min(bound.min.y, p.y), std::min(bound.min.z, p.z));
        bound.max = Vec3(std::max(bound.max.x, p.x), std::max(bound.max.y, p.y), std::max(bound.max.z, p.z));
    }
    mesh->Bound(bound);
    return mesh.release();
}

float Distance2(const Vec3& a, const Vec3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

// A copy is made by the copy of the same class: it keeps the circle mark.
eArea::eArea(const eArea& other) : mesh_(other.mesh_), owner_(other.owner_), circle_(other.circle_)
{
    if (mesh_)
        mesh_->AddReference();
}

eArea& eArea::operator=(const eArea& other)
{
    // The new reference is taken before the old one is dropped: on self-assignment a count of 1
    // goes to 2 and back, where the other order would free the mesh first. circle_ stays the
    // target's own.
    if (other.mesh_)
        other.mesh_->AddReference();
    ReleaseReference(mesh_);
    mesh_ = other.mesh_;
    owner_ = other.owner_;
    return *this;
}

eArea::~eArea() { ReleaseReference(mesh_); }

void eArea::GetSphere(xGeometry::eSphere3& sphere) const
{
    xGeometry::eBox2 bound;
    GetBound(bound);
    const Vec2 center = bound.Center();
    const float dx = bound.max.x - center.x, dy = bound.max.y - center.y;
    sphere.center = Vec3(center.x, center.y, 0);
    sphere.radius = std::sqrt(dx * dx + dy * dy);
}

void eArea::Prepare(Matrix34* transform) const { *transform = Matrix34::ID; }

void eArea::Render()
{
    Matrix34 transform;
    Prepare(&transform);
    if (!mesh_)
        mesh_ = CreateMesh();
    if (!mesh_)
        return;
    const bool debug = xInternal::debugFog;
    xRender::paintTargets = uint32_t(xRender::PT_FOGMAP) | (debug ? uint32_t(xRender::PT_SCENE) : 0u);
    xRender::xPolyMesh::eRenderParameters parameters;
    parameters.transform = &transform;
    parameters.layer = debug ? xRender::L_ENTITY
                             : xRender::eLayerId(static_cast<xRender::eLayerDescription*>(
                                   xRender::eOperationDescription::Find("fogofwar")));
    mesh_->Render(parameters);
}

void eAreaCircle::GetBound(xGeometry::eBox2& bound) const
{
    bound.min = Vec2(center_.x - radius_, center_.y - radius_);
    bound.max = Vec2(center_.x + radius_, center_.y + radius_);
}

void eAreaCircle::GetSphere(xGeometry::eSphere3& sphere) const
{
    sphere.center = center_;
    sphere.radius = radius_;
}

void eAreaCircle::Prepare(Matrix34* transform) const
{
    *transform = Matrix34::ID;
    // The mesh is built around the origin, so a moved circle needs only a new transform, while the
    // radius is part of the vertices.
    transform->Position() = center_;
}

xRender::xPolyMesh::ePolyMesh* eAreaCircle::CreateMesh() const { return CreateSectorMesh(radius_, kFullCircle, 1.0f); }

xRender::xPolyMesh::ePolyMesh* CreateSectorMesh(float radius, float angle, float squash)
{
    std::vector<Vec3> points;
    std::vector<uint16_t> indices;
    // Each ring as the range of its points in points.
    std::vector<std::pair<size_t, size_t>> rings;
    // Rings shrink by 2 from the rim inwards; a radius of 0 or less leaves the centre alone and no
    // triangles. The loop stops adding rings at the vertex limit, and the check after it rejects
    // what exceeds it.
    for (float r = radius; r > 0 && points.size() < xRender::xMesh::kMaxIndexedVertices; r -= kRingStep) {
        // Points lie about 2 apart along the arc. Radius 5 over a full circle gives 15, 9 and 3
        // segments at r = 5, 3 and 1, so 16 + 10 + 4 points and the centre make 31. The cap keeps
        // the float within the range of int.
        const int n = std::max(1, int(std::trunc(std::min(r * angle / 2, 32768.0f))));
        rings.emplace_back(points.size(), size_t(n) + 1);
        for (int k = 0; k <= n; ++k) {
            // Both ends are included, so in a full circle the first and last points coincide and
            // no triangle has to wrap around.
            const float a = -angle / 2 + float(k) * angle / float(n);
            points.emplace_back(r * std::cos(a), r * std::sin(a) * squash, 0.0f);
        }
    }
    rings.emplace_back(points.size(), 1);
    points.emplace_back(0.0f, 0.0f, 0.0f);
    if (points.size() > xRender::xMesh::kMaxIndexedVertices)
        return nullptr;
    // Walks two rings together, each step along the ring whose next
    // diagonal is the shorter.
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        const auto [outer, outerCount] = rings[ring];
        const auto [inner, innerCount] = rings[ring + 1];
        size_t i = 0, j = 0;
        // Each step adds one triangle and advances on one ring, so rings of 15 and 9 segments give
        // 24 triangles. Once one ring is used up the other is walked alone; the centre, a ring of
        // one point, thus closes the mesh with a fan. Both index orders wind the same way.
        while (i + 1 < outerCount || j + 1 < innerCount) {
            const size_t a = outer + i, b = inner + j;
            bool alongOuter = j + 1 >= innerCount;
            if (i + 1 < outerCount && j + 1 < innerCount)
                alongOuter = Distance2(points[a + 1], points[b]) < Distance2(points[a], points[b + 1]);
            if (alongOuter) {
                indices.insert(indices.end(), {uint16_t(a), uint16_t(a + 1), uint16_t(b)});
                ++i;
            } else {
                indices.insert(indices.end(), {uint16_t(a), uint16_t(b + 1), uint16_t(b)});
                ++j;
            }
        }
    }
    return MakeMesh(points, indices);
}

xRender::xPolyMesh::ePolyMesh* CreatePolygonMesh(const xGeometry::ePolygon2& polygon)
{
    if (polygon.edges.size() < 3 || polygon.edges.size() > xRender::xMesh::kMaxIndexedVertices)
        return nullptr;
    std::vector<Vec3> points;
    std::vector<uint16_t> indices;
    for (const xGeometry::eEdge2& edge : polygon.edges)
        points.emplace_back(edge.start.x, edge.start.y, 0.0f);
    // A fan from corner 0, which fills a convex outline: five corners give 0-1-2, 0-2-3 and 0-3-4.
    for (size_t k = 1; k + 1 < points.size(); ++k)
        indices.insert(indices.end(), {uint16_t(0), uint16_t(k), uint16_t(k + 1)});
    return MakeMesh(points, indices);
}

void GroundizeMesh(xRender::xPolyMesh::ePolyMesh& mesh, const Matrix34& transform)
{
    const xRender::xMesh::eVertices vertices = mesh.Vertices(0);
    for (int i = 0; i < vertices.size(); ++i) {
        Vec3& local = vertices[i].Position();
        const Vec3 placed = transform.Xform(local);
        Vec3 ground(placed.x, placed.y, LandDirectAltitude(Vec2(placed.x, placed.y)));
        Waterize(ground);
        // The lift is added last, on top of the height Waterize leaves: 12 becomes 12.5. Only z
        // changes, so the outline seen from above stays.
        local.z = ground.z + kGroundLift;
    }
}

}  // namespace xScene::xFog
