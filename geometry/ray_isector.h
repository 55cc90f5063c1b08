#pragma once
// Where a line enters and leaves an axis-aligned box: the smallest and the
// largest parameter t at which origin + t·direction meets a face.
//
//     xGeometry::eLine3 ray{Vec3(-5, 0.5f, 0.5f), Vec3::I};
//     xGeometry::eBox3RayIsector isector(ray, unitBox);
//     if (isector.IsIntersect()) use(isector.tmin, isector.tmax);   // 5, 6
#include "geometry/box.h"
#include "geometry/geometry_api.h"
#include "geometry/plane.h"

namespace xGeometry {

class GEOMETRY_API eBox3RayIsector {
public:
    // Both are borrowed for the isector's life.
    eBox3RayIsector(eLine3& line, const eBoxGeneric<Vec3>& box) : line(line), box(box) {}

    // Tests the six faces (an axis the line runs parallel to, within 1e-5,
    // is skipped) and answers whether the line meets the box, faces and
    // edges included; tmin and tmax then hold the entry and exit. Every call
    // starts afresh. Parameters behind the origin count too.
    bool IsIntersect();
    // Tests the candidate t: the point's two coordinates other than axis
    // (0 = X, 1 = Y, 2 = Z) inside the box widen [tmin, tmax] and set hit.
    bool IsIntersect(float t, int axis);

    bool hit = false;
    float tmin = 1e38f;
    float tmax = -1e38f;
    eLine3& line;
    const eBoxGeneric<Vec3>& box;
};

}  // namespace xGeometry
