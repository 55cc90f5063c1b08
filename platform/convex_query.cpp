#include "platform/convex_query.h"

#include "platform/internal/convex_simplex.h"

namespace xPlatform::xConvex {

eTolerances tolerances;

namespace {

// Enough for any pair of shapes: each iteration either ends the search or
// brings the simplex strictly closer to the origin; the cap only guards
// against rounding that stalls it.
constexpr int maxIterations = 64;

// The first search direction: from b's centre to a's (a point of the
// shapes' difference), the x axis when they coincide.
eVector Start(const DT_Convex& a, const DT_Convex& b)
{
    const eVector v = a.Centre() - b.Centre();
    return Length2(v) > 0 ? v : eVector(1, 0, 0);
}

// The overlap search: true when the origin lies in the shapes' difference
// (within the absolute tolerance), false as soon as a separating direction
// is found.
bool Overlap(const DT_Convex& a, const DT_Convex& b)
{
    eSimplex simplex;
    eVector v = Start(a, b);
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        const eVector p = a.Support(-v);
        const eVector q = b.Support(v);
        const eVector w = p - q;
        if (Dot(v, w) > 0)
            return false;
        if (simplex.Holds(w))
            return true;
        simplex.Add(w, p, q);
        if (!simplex.Closest(v))
            return true;
        if (simplex.Full() || Length2(v) <= tolerances.absoluteTolerance * simplex.MaxVertex())
            return true;
    }
    return true;
}

}  // namespace

bool Intersect(const DT_Convex& a, const DT_Convex& b)
{
    return Overlap(a, b);
}

bool Penetration(const DT_Convex& a, const DT_Convex& b, eVector& pa, eVector& pb, eOverlapMeasure measure,
                 void* data)
{
    if (!Overlap(a, b))
        return false;
    measure(a, b, pa, pb, data);
    return true;
}

double ClosestPoints(const DT_Convex& a, const DT_Convex& b, eVector& pa, eVector& pb)
{
    eSimplex simplex;
    // The distance search starts from a point of the difference.
    const eVector d = Start(a, b);
    const eVector startA = a.Support(-d), startB = b.Support(d);
    eVector v = startA - startB;
    double dist2 = Length2(v);
    for (int iteration = 0; iteration < maxIterations && dist2 > 0; ++iteration) {
        const eVector p = a.Support(-v);
        const eVector q = b.Support(v);
        const eVector w = p - q;
        // No support point gains enough towards the origin: v is the
        // distance within the relative error.
        if (simplex.Holds(w) || dist2 - Dot(v, w) <= tolerances.relativeError2 * dist2)
            break;
        simplex.Add(w, p, q);
        if (!simplex.Closest(v))
            break;
        dist2 = Length2(v);
        if (simplex.Full() || dist2 <= tolerances.absoluteTolerance * simplex.MaxVertex())
            break;
    }
    if (simplex.Empty()) {
        // The search stopped at its start point.
        pa = startA;
        pb = startB;
        return Length2(pa - pb);
    }
    simplex.Witnesses(pa, pb);
    return Length2(pa - pb);
}

}  // namespace xPlatform::xConvex
