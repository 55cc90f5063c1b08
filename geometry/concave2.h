#pragma once
// A possibly concave flat outline, used for ground areas. Its vertices are
// absolute points; moving the area moves the origin and the edges alike.
//
//     xGeometry::eConcave2 area;
//     area.Set({Vec2(0, 0), Vec2(4, 0), Vec2(4, 4), Vec2(2, 1), Vec2(0, 4)}, Vec2(0, 0));
//     area.Inside(Vec2(1, 1));   // true
#include <vector>

#include "geometry/edge2.h"
#include "geometry/geometry_api.h"
#include "geometry/vec3.h"

namespace xGeometry {

struct GEOMETRY_API eConcave2 {
    std::vector<eEdge2> edges;
    Vec2 origin{0, 0};
    int count = 0;

    // Appends one edge per point in the given order.
    void Set(const std::vector<Vec2>& points, const Vec2& origin);
    // The shoelace area, either orientation.
    float Square() const;
    // The average of the vertices.
    Vec2 Center() const;
    // True on an edge and inside; a ray through a vertex counts once where
    // the outline crosses it and not at all where it only touches it.
    bool Inside(const Vec2& p) const;
};

// Moves the origin and every edge by (offset.x, offset.y).
GEOMETRY_API void Xform(eConcave2& area, const Vec3& offset);

}  // namespace xGeometry
