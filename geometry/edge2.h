#pragma once
// A directed edge of a flat outline with its three region lines, so that
// every region test is one dot product and one addition.
//
//     xGeometry::eEdge2 e(Vec2(0, 0), Vec2(2, 0));
//     e.side.Value(Vec2(1, -1));   // 1: one to the right of the edge
#include "geometry/geometry_api.h"
#include "geometry/vec2.h"

namespace xGeometry {

// A line as a unit normal and an offset: n·x + offset is the signed distance
// of x.
struct GEOMETRY_API eLine2 {
    Vec2 normal;
    float offset;

    float Value(const Vec2& p) const { return normal.x * p.x + normal.y * p.y + offset; }
};

struct GEOMETRY_API eEdge2 {
    Vec2 start;
    Vec2 end;
    // end − start.
    Vec2 vector;
    // The unit direction; (1, 0) when the squared length is 1e-5 or less.
    Vec2 direction;
    // Positive beyond the start, in the edge's direction.
    eLine2 startCap;
    // Positive before the end.
    eLine2 endCap;
    // Positive on the right of the edge (its normal is the direction turned
    // by −90 degrees).
    eLine2 side;

    eEdge2() = default;
    eEdge2(const Vec2& start, const Vec2& end);
    // Moves both points and the three lines; direction and vector stay.
    void Move(const Vec2& offset);

private:
    void Offsets();
};

// Solves p0 + t0·d0 = p1 + t1·d1; false, with both parameters 0, when the
// directions are parallel (|d1 × d0| < 1e-5).
GEOMETRY_API bool IntersectingLines(const Vec2& p0, const Vec2& d0, const Vec2& p1, const Vec2& d1, float& t0,
                                    float& t1);

}  // namespace xGeometry
