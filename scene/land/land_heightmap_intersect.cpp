// A segment against the terrain, from the coarse levels down to level 0.
#include <algorithm>
#include <cmath>

#include "geometry/synced_math.h"
#include "scene/land/internal/land_grid_math.h"
#include "scene/land/land_heightmap.h"

namespace xScene::xLand {

using xInternal::ClampNode;
using xInternal::TruncToNode;

namespace {

// Whether the ground of the finer levels may rise above the step q → p of a
// coarse level: the lower end of the step against the highest coarse node
// around it. A coarse node holds the highest of the nodes under it, but its
// bilinear ground between nodes can pass below a fine peak, so the coarse
// ground at p alone could let a fine hit through.
bool MayHit(const eHeightmapLOD& level, float offsetX, float offsetY, const Vec3& q, const Vec3& p)
{
    const float cs = level.cellSize;
    const float x0 = std::min(q.x, p.x) + offsetX, y0 = std::min(q.y, p.y) + offsetY;
    // Beyond the low edges level 0 extrapolates past its nodes: no bound.
    if (x0 < 0 || y0 < 0)
        return true;
    const float x1 = std::max(q.x, p.x) + offsetX, y1 = std::max(q.y, p.y) + offsetY;
    const eCellGrid& cells = level.cells;
    const int w = cells.Width(), h = cells.Height();
    const int nx0 = ClampNode(TruncToNode(x0 / cs), w), nx1 = ClampNode(TruncToNode(x1 / cs) + 1, w);
    const int ny0 = ClampNode(TruncToNode(y0 / cs), h), ny1 = ClampNode(TruncToNode(y1 / cs) + 1, h);
    int highest = noLandAltitude * int(altitudeScale);
    for (int y = ny0; y <= ny1; ++y)
        for (int x = nx0; x <= nx1; ++x)
            highest = std::max<int>(highest, cells.At(x, y).Value());
    return std::min(q.z, p.z) < float(highest) * 0.01f;
}

}  // namespace

bool eHeightmap::Intersecting(const Vec3& from, const Vec3& to, Vec3* hit) const
{
    return Intersecting(from, to, hit, LODCount() - 1);
}

bool eHeightmap::Intersecting(const Vec3& from, const Vec3& to, Vec3* hit, int level) const
{
    if (levels_.empty())
        return false;
    const Vec3 d = to - from;
    const float len2 = d.Norm2();
    // A segment of no length never hits; tested before its length goes
    // into the logarithm below.
    if (len2 <= 1e-10f)
        return false;
    const float len = std::sqrt(len2);
    const Vec3 direction(d.x / len, d.y / len, d.z / len);
    if (level == LODCount() - 1)
        level = std::clamp(TruncToNode(xMath::Log(len / LOD(0).cellSize)), 0, LODCount() - 1);

    const float step = std::min(len, LOD(level).cellSize);
    const Vec3 stepVec(direction.x * step, direction.y * step, direction.z * step);
    Vec3 p = from + stepVec;
    float previous = level > 0 ? 0.0f : Altitude(Vec2(from.x, from.y), level);
    // One sample more than whole steps fit: the last may lie up to a step
    // beyond to.
    const int n = TruncToNode(len / step);
    for (int i = 0; i <= n; ++i, p = p + stepVec) {
        const Vec3 q = p - stepVec;
        if (level > 0) {
            // Only where the coarse ground may rise above the step can the
            // fine ground be hit.
            if (MayHit(*levels_[size_t(level)], offsetX_, offsetY_, q, p) && Intersecting(q, p, hit, level - 1))
                return true;
            continue;
        }
        const float h = Altitude(Vec2(p.x, p.y), level);
        if (p.z < h) {
            if (!hit)
                return true;
            if (q.z <= previous) {
                *hit = q;
            } else {
                // Where the segment meets the straight ground profile
                // between the two samples.
                const float t = (q.z - previous) / ((h - previous) - (p.z - q.z));
                *hit = Vec3(q.x + (p.x - q.x) * t, q.y + (p.y - q.y) * t, q.z + (p.z - q.z) * t);
            }
            return true;
        }
        previous = h;
    }
    return false;
}

}  // namespace xScene::xLand
