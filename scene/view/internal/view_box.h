#pragma once
// Growing a box by a point or by another box, for the view code.
#include <algorithm>

#include "geometry/box.h"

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

}  // namespace xView::xInternal
