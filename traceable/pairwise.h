#pragma once
// The pairwise test of two placed traceable shapes, through their support
// mappings; with a penetration record it also measures the overlap.
//
//     xTraceable::ePenetration pen;
//     if (xTraceable::Intersecting(&a, &b, ma, mb, &pen))
//         mb.Position() -= pen.normal * pen.depth;   // now (about) apart
#include "geometry/matrix34.h"
#include "traceable/object.h"

namespace xTraceable {

// True when a placed by ma and b placed by mb overlap.
TRACEABLE_API bool Intersecting(const eObject* a, const eObject* b, const Matrix34& ma, const Matrix34& mb);
// The same; when true, pen is filled (point on a, unit normal, depth),
// otherwise it is left as it was.
TRACEABLE_API bool Intersecting(const eObject* a, const eObject* b, const Matrix34& ma, const Matrix34& mb,
                                ePenetration* pen);

}  // namespace xTraceable
