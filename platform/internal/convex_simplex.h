#pragma once
// The simplex of the GJK search: up to four points of the difference of two
// shapes, with the support points they came from, and Johnson's
// sub-algorithm for the point of the simplex closest to the origin. The
// determinants of every sub-simplex are cached by the bit set of its
// points, so adding a point computes only the sub-simplices that hold it.
#include "platform/convex_vector.h"
#include "platform/platform_api.h"

namespace xPlatform::xConvex {

class PLATFORM_LOCAL eSimplex {
public:
    // Adds w = p − q (p on the first shape, q on the second) in a free slot.
    void Add(const eVector& w, const eVector& p, const eVector& q);
    // Reduces the simplex to the smallest sub-simplex holding the point
    // closest to the origin and gives that point; false when rounding left
    // no sub-simplex that passes Johnson's test.
    bool Closest(eVector& v);
    // True when w is one of the simplex points.
    bool Holds(const eVector& w) const;
    bool Full() const { return bits_ == 0xF; }
    bool Empty() const { return bits_ == 0; }
    // The largest squared length of a simplex point.
    double MaxVertex() const;
    // The points of both shapes that the closest point is made of.
    void Witnesses(eVector& pa, eVector& pb) const;

private:
    bool Valid(unsigned s) const;
    eVector Point(unsigned s, double& sum) const;
    void Reduce(unsigned s) { bits_ = s; }

    eVector y_[4], p_[4], q_[4];
    double dp_[4][4] = {};
    double det_[16][4] = {};
    unsigned bits_ = 0;
    unsigned all_ = 0;
    unsigned lastBit_ = 0;
};

}  // namespace xPlatform::xConvex
