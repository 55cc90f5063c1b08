#pragma once
// Growing a box by a point or by another box, for the view code.
#include <algorithm>

#include "geometry/box.h"
#include "geometry/matrix34.h"

namespace xView::xInternal {

inline void Include(xGeometry::eBox3& box, const Vec3& p)
{
    box.min.Set(std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z));
    box.max.Set(std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z));
}

inline void Unite(xGeometry::eBox3& box, const xGeometry::eBox3& more)
{
    Include(box, more.min);
    Include(box, more.max);
}

// The box around the eight corners of box transformed by m.
inline xGeometry::eBox3 Placed(const xGeometry::eBox3& box, const Matrix34& m)
{
    xGeometry::eBox3 placed;
    placed.min = placed.max = m.Xform(box.min);
    for (int corner = 1; corner < 8; ++corner)
        Include(placed, m.Xform(Vec3((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                                     (corner & 4) ? box.max.z : box.min.z)));
    return placed;
}

}  // namespace xView::xInternal
