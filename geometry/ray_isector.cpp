// The line against the six faces of a box.
#include "geometry/ray_isector.h"

#include <cmath>

namespace xGeometry {

bool eBox3RayIsector::IsIntersect()
{
    // A second call must not add to the hits of the first.
    hit = false;
    tmin = 1e38f;
    tmax = -1e38f;
    const float* origin = line.origin.V();
    const float* direction = line.direction.V();
    const float* faces[2] = {box.min.V(), box.max.V()};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(direction[axis]) <= 1e-5f)
            continue;
        for (const float* face : faces)
            IsIntersect((face[axis] - origin[axis]) / direction[axis], axis);
    }
    return hit;
}

bool eBox3RayIsector::IsIntersect(float t, int axis)
{
    const float* origin = line.origin.V();
    const float* direction = line.direction.V();
    const float* lo = box.min.V();
    const float* hi = box.max.V();
    for (int i = 0; i < 3; ++i) {
        if (i == axis)
            continue;
        const float c = origin[i] + t * direction[i];
        if (c < lo[i] || c > hi[i])
            return false;
    }
    hit = true;
    if (t < tmin)
        tmin = t;
    if (t > tmax)
        tmax = t;
    return true;
}

}  // namespace xGeometry
