// The build ground's land work: mesh flattening and blending, heightmap
// under the triangles.
#include "game/buildings/internal/buildings_ground_shaping.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "geometry/obb2.h"
#include "geometry/vec3.h"
#include "scene/land/land_heightmap.h"
#include "scene/view/view_big_mesh.h"

namespace Game {

namespace {

// The 16-bit altitude words, in altitude units, strictly inside the range.
constexpr float kLowestAltitude = -32767.0f / xScene::xLand::altitudeScale;
constexpr float kHighestAltitude = 32766.0f / xScene::xLand::altitudeScale;
constexpr float kAreaTolerance = 0.001f;

// Twice the planar area of (p, q, r), signed by its turn.
float Doubled(const Vec3& p, const Vec3& q, const Vec3& r)
{
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

// The world position of the mesh's vertex.
Vec3 WorldOf(const xBigMesh::eBigMesh& mesh, uint32_t vertex)
{
    Vec3 p;
    std::memcpy(&p, mesh.VertexData(int(vertex)), sizeof p);
    p.y = -p.y;
    return p;
}

}  // namespace

namespace {

// FlattenUnderTriangle on level 0, which the caller took for writing once.
void Flatten(const xScene::xLand::eHeightmap& heightmap, xScene::xLand::eHeightmapLOD& level, const Vec3& a,
             const Vec3& b, const Vec3& c)
{
    Vec3 normal;
    normal.SetCross(Vec3(b.x - a.x, b.y - a.y, b.z - a.z), Vec3(c.x - a.x, c.y - a.y, c.z - a.z));
    normal.Unify();  // a degenerate triangle's normal is straight up
    const float offset = -(normal.x * a.x + normal.y * a.y + normal.z * a.z);
    const bool upright = std::fabs(normal.z) <= 1e-6f;
    const float down = upright ? 0.0f : -1.0f / normal.z;
    const float highest = std::max({a.z, b.z, c.z});
    // The areas are compared doubled: the tolerance too.
    const float whole = std::fabs(Doubled(a, b, c));
    const float tolerance = 2.0f * kAreaTolerance;
    // PlainToNode of the triangle's corners and NodeToPlain of each node,
    // worked out here; the corners clamped into the grid first.
    const float cs = level.cellSize, ox = heightmap.OffsetX(), oy = heightmap.OffsetY();
    const int width = level.cells.Width(), height = level.cells.Height();
    const auto node = [cs](float plain, float off, int size) {
        return int(std::clamp(std::trunc((plain + off) / cs), -1.0f, float(size)));
    };
    const int x0 = std::max(node(std::min({a.x, b.x, c.x}), ox, width), 0);
    const int x1 = std::min(node(std::max({a.x, b.x, c.x}), ox, width), width - 1);
    const int y0 = std::max(node(std::min({a.y, b.y, c.y}), oy, height), 0);
    const int y1 = std::min(node(std::max({a.y, b.y, c.y}), oy, height), height - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec3 p(float(x) * cs - ox, float(y) * cs - oy, 0.0f);
            // The three areas the node cuts the triangle into add up to it
            // only when the node lies in it (or on its edge).
            const float parts =
                std::fabs(Doubled(p, b, c)) + std::fabs(Doubled(p, a, c)) + std::fabs(Doubled(p, a, b));
            if (std::fabs(parts - whole) > tolerance)
                continue;
            // The vertical line through the node misses an upright plane.
            const float altitude = upright ? highest : (normal.x * p.x + normal.y * p.y + offset) * down;
            xScene::xLand::eCell& cell = level.cells.At(x, y);
            cell.SetAltitude(std::clamp(altitude, kLowestAltitude, kHighestAltitude));
            cell.SetNoNormals(false);
        }
}

}  // namespace

void FlattenUnderTriangle(xScene::xLand::eHeightmap& heightmap, const Vec3& a, const Vec3& b, const Vec3& c)
{
    if (!heightmap.Empty())
        Flatten(heightmap, heightmap.LOD(0), a, b, c);
}

bool ShapeGround(xBigMesh::eBigMesh& mesh, xScene::xLand::eHeightmap* heightmap, const xGeometry::eObb2& area,
                 float h)
{
    const float cx = area.center.x, cy = area.center.y;
    const float ax = area.axis.x, ay = area.axis.y;
    const float ex = area.extent.x, ey = area.extent.y;
    const float falloff = std::max(std::max(ex, ey) * 0.5f, 3.0f);
    const std::vector<uint32_t>& indices = mesh.Indices();
    const uint32_t count = uint32_t(mesh.VertexCount());
    const size_t stride = size_t(mesh.Stride());
    uint8_t* vertices = count ? mesh.VertexData(0) : nullptr;
    std::vector<uint8_t> done(count, 0);
    bool changed = false;
    // Taken for writing once: each take moves the ground's revision on.
    xScene::xLand::eHeightmapLOD* level = heightmap && !heightmap->Empty() ? &heightmap->LOD(0) : nullptr;
    for (size_t u = 0; u < indices.size(); ++u) {
        const uint32_t index = indices[u];
        // Whether the vertex lies close enough for its triangle to be laid.
        bool lay = false;
        if (index >= count)
            continue;
        float* v = reinterpret_cast<float*>(vertices + size_t(index) * stride);
        const float dx = v[0] - cx, dy = -v[1] - cy;
        const float d1 = std::fabs(dx * ax + dy * ay) - ex;
        const float d2 = std::fabs(ay * dx - ax * dy) - ey;
        if (d1 < 0.0f && d2 < 0.0f) {
            if (!done[index]) {
                v[2] = h;
                done[index] = 1;
                changed = true;
            }
            lay = true;
        } else {
            const float t = std::max(d1, d2) / falloff;
            if (t < 1.0f && !done[index]) {
                v[2] = (1.0f - t) * h + t * v[2];
                done[index] = 1;
                changed = true;
            }
            lay = t < 1.2f;
        }
        if (u % 3 == 2 && lay && level && indices[u - 2] < count && indices[u - 1] < count)
            Flatten(*heightmap, *level, WorldOf(mesh, indices[u - 2]), WorldOf(mesh, indices[u - 1]),
                    WorldOf(mesh, index));
    }
    if (changed)
        mesh.Dirty().verticesChanged = 1;
    return changed;
}

}  // namespace Game
