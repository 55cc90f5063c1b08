#pragma once
// Nearest points on the edge and on the core of an area given as a flat
// capsule, an oriented rectangle or a circle; used to bind units to areas.
//
//     xGeometry::eAreaTester tester(&capsuleObject);   // borrows the shape
//     Vec2 onEdge;
//     float outside = tester.GetEdgePointNearestTo(onEdge, p);   // < 0 inside
#include "geometry/geometry_api.h"
#include "geometry/obb2.h"
#include "geometry/segment.h"
#include "geometry/sphere.h"

namespace xGeometry {

class eBoundingObject;

class GEOMETRY_API eAreaTester {
public:
    // Takes the capsule2 or obb2 shape of the object, which must outlive the
    // tester; another kind is the error "eAreaTester: Can't work with ...".
    explicit eAreaTester(const eBoundingObject* object);

    // The nearest point of the area's edge to p in out; the signed distance
    // of p from the edge (negative inside).
    float GetEdgePointNearestTo(Vec2& out, const Vec2& p) const;
    // The nearest point of the area's core: the capsule's segment, the
    // rectangle's middle segment along its longer side, the circle's centre.
    Vec2 GetBasePointNearestTo(const Vec2& p);

private:
    const eCapsule2* capsule_ = nullptr;
    const eObb2* box_ = nullptr;
    eCircle2 circle_{Vec2(0, 0), 0};
};

}  // namespace xGeometry
