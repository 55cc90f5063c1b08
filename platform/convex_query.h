#pragma once
// The queries of the collision layer on two convex shapes (usually placed
// ones, DT_Transform): do they overlap, by how much, and which points of
// them are closest. All run the GJK search over the shapes' difference
// with Johnson's sub-algorithm for the closest point of each simplex.
//
//     xPlatform::xConvex::tolerances = {0.0001, 1.02, 1e-5};
//     if (xPlatform::xConvex::Intersect(a, b)) ...
//     xPlatform::xConvex::eVector pa, pb;
//     xPlatform::xConvex::ClosestPoints(a, b, pa, pb);
#include "platform/convex_shape.h"
#include "platform/platform_api.h"

namespace xPlatform::xConvex {

// The accuracy settings, read by every query. Their users write them before
// each query.
struct eTolerances {
    // A distance search ends when an iteration gains less than this share
    // of the squared distance.
    double relativeError2 = 1e-6;
    // Accepted ratio of a depth estimate to the true depth.
    double depthTolerance = 1.0;
    // The shapes count as touching when the squared distance is at or below
    // this times the largest squared simplex point.
    double absoluteTolerance = 1e-10;
};

PLATFORM_API extern eTolerances tolerances;

// True when the shapes share a point (within the absolute tolerance).
PLATFORM_API bool Intersect(const DT_Convex& a, const DT_Convex& b);

// Measures a deep overlap: fills a point of a and a point of b whose
// difference tells how far the shapes go into each other.
using eOverlapMeasure = void (*)(const DT_Convex& a, const DT_Convex& b, eVector& pa, eVector& pb, void* data);

// False when the shapes are apart. When they overlap (the search ends with
// a full simplex, or within the absolute tolerance of the origin) the
// measure fills pa and pb and the answer is true.
PLATFORM_API bool Penetration(const DT_Convex& a, const DT_Convex& b, eVector& pa, eVector& pb,
                              eOverlapMeasure measure, void* data);

// The closest points of two shapes that are apart: pa on a, pb on b. For
// shapes that overlap the points are those where the search stopped
// (usually equal). Answers |pa − pb|².
PLATFORM_API double ClosestPoints(const DT_Convex& a, const DT_Convex& b, eVector& pa, eVector& pb);

}  // namespace xPlatform::xConvex
