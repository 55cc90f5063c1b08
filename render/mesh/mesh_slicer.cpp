// The mesh slicer: cutting triangles along a polygon's edges and keeping
// the pieces on the asked side.
#include "render/mesh/mesh_slicer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory_resource>

#include "geometry/edge2.h"
#include "geometry/polygon_distance.h"

namespace xRender::xMesh {

namespace {

constexpr float kSame = 1e-5f;
constexpr size_t kMaxIndexed = 65536;

// Orders points with a tolerance, so that corners closer than it merge.
struct ePointLess {
    bool operator()(const Vec2& a, const Vec2& b) const
    {
        if (std::fabs(a.x - b.x) > kSame)
            return a.x < b.x;
        if (std::fabs(a.y - b.y) > kSame)
            return a.y < b.y;
        return false;
    }
};

// On an edge counts as inside; the interior lies right of each edge.
bool InTriangle(const Vec2& p, const Vec2 (&c)[3])
{
    for (int k = 0; k < 3; ++k) {
        const Vec2 e = c[(k + 1) % 3] - c[k];
        if (e.x * (p.y - c[k].y) - e.y * (p.x - c[k].x) > 0)
            return false;
    }
    return true;
}

}  // namespace

void eSlicer::Clear()
{
    triangles_.clear();
    vertices_.clear();
    faces_.clear();
}

bool eSlicer::Valid() const { return !faces_.empty() && vertices_.size() <= kMaxIndexed && faces_.size() <= kMaxIndexed; }

void eSlicer::Process(const xGeometry::ePolygon2& polygon, int operation)
{
    Slice(polygon);
    // The look-up's nodes come from one arena, given back at once.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::map<Vec2, uint16_t, ePointLess> points(&arena);
    auto index = [&](const Vec2& p) {
        const auto [at, added] = points.emplace(p, static_cast<uint16_t>(vertices_.size()));
        if (added)
            vertices_.push_back(p);
        return at->second;
    };
    for (const eTriangle& t : triangles_) {
        if (t.id == -1)
            continue;
        const Vec2 centre((t.a.x + t.b.x + t.c.x) * 0.33333334f, (t.a.y + t.b.y + t.c.y) * 0.33333334f);
        if (operation == INSIDE || operation == OUTSIDE) {
            Vec2 onPolygon, onPoint;
            const float d = xGeometry::Distance(polygon, centre, onPolygon, onPoint);
            if ((operation == INSIDE && d > 0) || (operation == OUTSIDE && d < 0))
                continue;
        }
        const uint16_t a = index(t.a), b = index(t.b), c = index(t.c);
        if (a != b && b != c && a != c)
            faces_.push_back({{a, b, c}, t.id});
    }
}

void eSlicer::Slice(const xGeometry::ePolygon2& polygon)
{
    for (const xGeometry::eEdge2& edge : polygon.edges)
        Slice(edge.start, edge.end);
}

void eSlicer::Slice(const Vec2& start, const Vec2& end)
{
    Vec2 direction = end - start;
    if (direction.Norm2() > kSame)
        direction.Unify();
    else
        direction = Vec2(1, 0);
    Vec2 p = start, q = end;
    p.DisplaceU(direction, 0.001f);
    q.DisplaceU(direction, -0.001f);
    const float length = (p - q).Norm();
    // A triangle the segment cuts holds one of its ends or meets it where
    // it crosses an edge: it overlaps the segment's box. The margin covers
    // the rounding of those tests.
    const float margin = 1e-3f + 1e-5f * std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y)});
    const float left = std::min(p.x, q.x) - margin, right = std::max(p.x, q.x) + margin;
    const float bottom = std::min(p.y, q.y) - margin, top = std::max(p.y, q.y) + margin;
    std::vector<eTriangle> pieces;
    // Indexed: the pieces are appended after the walk.
    for (size_t i = 0; i < triangles_.size(); ++i) {
        eTriangle& t = triangles_[i];
        if (t.id == -1 || std::max({t.a.x, t.b.x, t.c.x}) < left || std::min({t.a.x, t.b.x, t.c.x}) > right ||
            std::max({t.a.y, t.b.y, t.c.y}) < bottom || std::min({t.a.y, t.b.y, t.c.y}) > top)
            continue;
        if (SplitTriangle(p, q, direction, length, t, pieces))
            triangles_[i].id = -1;
    }
    triangles_.insert(triangles_.end(), pieces.begin(), pieces.end());
}

bool eSlicer::SplitTriangle(const Vec2& p, const Vec2& q, const Vec2& direction, float length,
                            const eTriangle& triangle, std::vector<eTriangle>& out) const
{
    const Vec2 c[3] = {triangle.a, triangle.b, triangle.c};
    const Vec2 e[3] = {c[1] - c[0], c[2] - c[1], c[0] - c[2]};
    const bool inside = InTriangle(p, c) || InTriangle(q, c);
    bool crossed[3];
    float s[3], u[3];
    for (int k = 0; k < 3; ++k) {
        crossed[k] = xGeometry::IntersectingLines(p, direction, c[k], e[k], s[k], u[k]) && u[k] >= 0 && u[k] <= 1;
        if (crossed[k] && !inside && (s[k] < 0 || s[k] > length))
            return false;
    }
    int i = -1;
    for (int k = 0; k < 3 && i < 0; ++k)
        if (crossed[k] && crossed[(k + 1) % 3])
            i = k;
    if (i < 0)
        return false;
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    Vec2 P = c[i], Q = c[j];
    P.DisplaceU(e[i], u[i]);
    Q.DisplaceU(e[j], u[j]);
    out.push_back({P, c[j], Q, triangle.id});
    if ((c[k] - P).Norm() > (c[i] - Q).Norm()) {
        out.push_back({c[i], P, Q, triangle.id});
        out.push_back({c[i], Q, c[k], triangle.id});
    } else {
        out.push_back({P, Q, c[k], triangle.id});
        out.push_back({c[i], P, c[k], triangle.id});
    }
    return true;
}

}  // namespace xRender::xMesh
