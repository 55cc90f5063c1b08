// The build ground's land work: mesh flattening and blending, heightmap
// under the triangles.
#include "game/buildings/internal/buildings_ground_shaping.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <xmmintrin.h>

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

// Four floats of a vector register (the gcc and clang extension): every
// operation is the single-precision one of each lane, so a lane's result
// equals that of the scalar operations.
using eLanes = float __attribute__((vector_size(16)));
using eLaneBits = int32_t __attribute__((vector_size(16)));

eLanes Splat(float v) { return eLanes{v, v, v, v}; }
eLanes Load(const float* p)
{
    eLanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
eLanes Abs(eLanes v)
{
    const int32_t m = 0x7fffffff;
    return std::bit_cast<eLanes>(std::bit_cast<eLaneBits>(v) & eLaneBits{m, m, m, m});
}
// Bit k set where lane k of the comparison holds.
uint32_t Mask(eLaneBits holds) { return uint32_t(_mm_movemask_ps(std::bit_cast<__m128>(holds))); }
// Lane by lane: a where the comparison holds, else b.
eLanes Select(eLaneBits holds, eLanes a, eLanes b)
{
    return std::bit_cast<eLanes>((holds & std::bit_cast<eLaneBits>(a)) | (~holds & std::bit_cast<eLaneBits>(b)));
}

// Held to the altitude range, a height stays inside the 16-bit field.
static_assert(kLowestAltitude * 100.0f > -32768.0f && kHighestAltitude * 100.0f < 32767.0f);

// The stored words of four heights: std::clamp to the altitude range, then
// eCell::ValueOf. Inside the field ValueOf's truncation is the plain
// conversion; a height that is not a number stores 0.
eLaneBits Words(eLanes heights)
{
    const eLanes lowest = Splat(kLowestAltitude), highest = Splat(kHighestAltitude);
    const eLanes held = Select(heights < lowest, lowest, Select(highest < heights, highest, heights));
    const eLanes scaled = held * Splat(100.0f);
    const eLanes numbers = std::bit_cast<eLanes>(std::bit_cast<eLaneBits>(scaled) & (scaled == scaled));
    return __builtin_convertvector(numbers, eLaneBits);
}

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
    if (x0 > x1 || y0 > y1)
        return;
    // The node's differences to the corners along x depend on its column
    // alone, those along y on its row: worked out once each, with the very
    // operations of the sub-areas and of the plane's height, so that every
    // node comes out as it would node by node. A row is worked in runs of
    // up to 64 nodes, four at a time (each lane the single-precision
    // operation of its node); only the nodes that pass are written.
    constexpr int kRun = 64;
    float px[kRun], ax[kRun], bx[kRun], cx[kRun], nx[kRun];
    int32_t words[kRun];
    const eLanes lTolerance = Splat(tolerance), lWhole = Splat(whole), lOffset = Splat(offset), lDown = Splat(down);
    for (int run = x0; run <= x1; run += kRun) {
        const int n = std::min(kRun, x1 - run + 1);
        // The lanes past the run's last node are worked too and masked out.
        const int lanes = (n + 3) & ~3;
        for (int i = 0; i < lanes; ++i) {
            px[i] = float(run + i) * cs - ox;
            ax[i] = a.x - px[i];
            bx[i] = b.x - px[i];
            cx[i] = c.x - px[i];
            nx[i] = normal.x * px[i];
        }
        const uint64_t inRun = n == kRun ? ~uint64_t(0) : (uint64_t(1) << n) - 1;
        for (int y = y0; y <= y1; ++y) {
            const float py = float(y) * cs - oy;
            const eLanes ay = Splat(a.y - py), by = Splat(b.y - py), cy = Splat(c.y - py), ny = Splat(normal.y * py);
            uint64_t in = 0;
            for (int i = 0; i < lanes; i += 4) {
                const eLanes lax = Load(ax + i), lbx = Load(bx + i), lcx = Load(cx + i);
                // The three areas the node cuts the triangle into add up to
                // it only when the node lies in it (or on its edge).
                const eLanes parts = Abs(lbx * cy - by * lcx) + Abs(lax * cy - ay * lcx) + Abs(lax * by - ay * lbx);
                in |= uint64_t(~Mask(Abs(parts - lWhole) > lTolerance) & 0xF) << i;
                // The vertical line through the node misses an upright plane.
                const eLaneBits w = Words(upright ? Splat(highest) : (Load(nx + i) + ny + lOffset) * lDown);
                std::memcpy(words + i, &w, sizeof w);
            }
            xScene::xLand::eCell* row = &level.cells.At(run, y);
            for (in &= inRun; in; in &= in - 1) {
                const int i = std::countr_zero(in);
                row[i].SetValue(int16_t(words[i]));
                row[i].SetNoNormals(false);
            }
        }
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
    // At two falloffs or more the quotient is at least 2 however it rounds:
    // such a vertex is neither blended nor laid, and the many far from the
    // area are passed without a division.
    const float beyondReach = 2.0f * falloff;
    const std::vector<uint32_t>& indices = mesh.Indices();
    const uint32_t count = uint32_t(mesh.VertexCount());
    const size_t stride = size_t(mesh.Stride());
    uint8_t* vertices = count ? mesh.VertexData(0) : nullptr;
    const auto at = [vertices, stride](uint32_t vertex) -> float* {
        return reinterpret_cast<float*>(vertices + size_t(vertex) * stride);
    };
    // How far the vertex lies outside the area along each of its axes
    // (both below 0 inside).
    const auto outside = [=](const float* v) -> std::pair<float, float> {
        const float dx = v[0] - cx, dy = -v[1] - cy;
        return {std::fabs(dx * ax + dy * ay) - ex, std::fabs(ay * dx - ax * dy) - ey};
    };
    // What is done to a vertex and its triangles depends on its place on
    // the plane alone, which this work never moves: each vertex is judged
    // once here, and the index list only looks the judgement up. The
    // change itself stays with the vertex's first index.
    enum : uint8_t { kToHeight = 1, kToBlend = 2, kLays = 4 };
    std::vector<uint8_t> judged(count, 0);
    for (uint32_t vertex = 0; vertex < count; ++vertex) {
        const auto [d1, d2] = outside(at(vertex));
        if (d1 < 0.0f && d2 < 0.0f) {
            judged[vertex] = kToHeight | kLays;
        } else if (const float beyond = std::max(d1, d2); !(beyond >= beyondReach)) {
            const float t = beyond / falloff;
            judged[vertex] = uint8_t((t < 1.0f ? kToBlend : 0) | (t < 1.2f ? kLays : 0));
        }
    }
    bool changed = false;
    // Taken for writing once: each take moves the ground's revision on.
    xScene::xLand::eHeightmapLOD* level = heightmap && !heightmap->Empty() ? &heightmap->LOD(0) : nullptr;
    // The vertex's change, at its first index past the list's end.
    const auto change = [&](uint32_t index) {
        if (index >= count)
            return;
        uint8_t& judgement = judged[index];
        if (!(judgement & (kToHeight | kToBlend)))
            return;
        float* v = at(index);
        if (judgement & kToHeight) {
            v[2] = h;
        } else {
            const auto [d1, d2] = outside(v);
            const float t = std::max(d1, d2) / falloff;
            v[2] = (1.0f - t) * h + t * v[2];
        }
        judgement &= uint8_t(~(kToHeight | kToBlend));
        changed = true;
    };
    const size_t whole = indices.size() - indices.size() % 3;
    for (size_t u = 0; u < whole; u += 3) {
        const uint32_t i0 = indices[u], i1 = indices[u + 1], i2 = indices[u + 2];
        change(i0);
        change(i1);
        change(i2);
        // The triangle is laid when its last corner lies close enough.
        if (i2 < count && (judged[i2] & kLays) && level && i0 < count && i1 < count)
            Flatten(*heightmap, *level, WorldOf(mesh, i0), WorldOf(mesh, i1), WorldOf(mesh, i2));
    }
    for (size_t u = whole; u < indices.size(); ++u)
        change(indices[u]);
    if (changed)
        mesh.Dirty().verticesChanged = 1;
    return changed;
}

}  // namespace Game
