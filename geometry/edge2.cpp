// Edges of flat outlines and the crossing of two lines.
#include <cmath>

#include "geometry/edge2.h"
#include "geometry/internal/guard.h"

namespace xGeometry {

using xInternal::PARALLEL_EPSILON;

eEdge2::eEdge2(const Vec2& from, const Vec2& to) : start(from), end(to)
{
    vector.SetSub(to, from);
    direction.SetUnify(vector, 1);
    startCap.normal = direction;
    endCap.normal = -direction;
    side.normal = direction.Right();
    Offsets();
}

void eEdge2::Move(const Vec2& offset)
{
    start += offset;
    end += offset;
    Offsets();
}

void eEdge2::Offsets()
{
    const Vec2& u = direction;
    startCap.offset = -(u.x * start.x + u.y * start.y);
    endCap.offset = u.x * end.x + u.y * end.y;
    side.offset = -(side.normal.x * start.x + side.normal.y * start.y);
}

bool IntersectingLines(const Vec2& p0, const Vec2& d0, const Vec2& p1, const Vec2& d1, float& t0, float& t1)
{
    const float e = d1.x * d0.y - d0.x * d1.y;
    if (std::fabs(e) < PARALLEL_EPSILON) {
        t0 = t1 = 0;
        return false;
    }
    const Vec2 delta = p1 - p0;
    t0 = (d1.x * delta.y - d1.y * delta.x) / e;
    t1 = (delta.y * d0.x - delta.x * d0.y) / e;
    return true;
}

}  // namespace xGeometry
