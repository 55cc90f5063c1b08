// A segment against the terrain, from the coarse levels down to level 0.
#include <cmath>

#include "scene/land/internal/land_grid_math.h"
#include "scene/land/land_heightmap.h"

namespace xScene::xLand {

using xInternal::TruncToNode;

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
        level = std::clamp(TruncToNode(std::log(len / LOD(0).cellSize)), 0, LODCount() - 1);

    const float step = std::min(len, LOD(level).cellSize);
    const Vec3 stepVec(direction.x * step, direction.y * step, direction.z * step);
    Vec3 p = from + stepVec;
    float previous = Altitude(Vec2(from.x, from.y), level);
    // One sample more than whole steps fit: the last may lie up to a step
    // beyond to.
    const int n = TruncToNode(len / step);
    for (int i = 0; i <= n; ++i) {
        const float h = Altitude(Vec2(p.x, p.y), level);
        if (p.z < h) {
            const Vec3 q = p - stepVec;
            if (level > 0) {
                // The coarse node holds the highest of the nodes under it:
                // only here can the fine ground be hit.
                if (Intersecting(q, p, hit, level - 1))
                    return true;
            } else {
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
        }
        previous = h;
        p = p + stepVec;
    }
    return false;
}

}  // namespace xScene::xLand
