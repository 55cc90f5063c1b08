#pragma once
// Shapes turned into line segments for debug drawing. Nothing is drawn
// here: every segment goes to the caller's rasterizer, which decides what
// drawing means.
//
//     class eLog : public xGeometry::xRasterizing::eRasterizer {
//         void Line(const Vec3& a, const Vec3& b, const eRGBAColor& c) override { ... }
//     } log;
//     xGeometry::xRasterizing::Box(&log, Vec3(1, 1, 1), placement, colour);   // 12 lines
#include "base/color.h"
#include "geometry/geometry_api.h"
#include "geometry/matrix34.h"
#include "geometry/vec3.h"

namespace xGeometry {

class eGeoSphere;

namespace xRasterizing {

// Receives the segments of the shapes drawn into it.
class GEOMETRY_API eRasterizer {
public:
    virtual ~eRasterizer() = default;
    // One segment from a to b in the colour.
    virtual void Line(const Vec3& a, const Vec3& b, const eRGBAColor& colour) = 0;
};

// The twelve edges of the box of half sizes half about the origin of m's
// frame: the −x face, the +x face, then the four edges between them.
GEOMETRY_API void Box(eRasterizer* r, const Vec3& half, const Matrix34& m, const eRGBAColor& colour);
// The three edges of every triangle of SelectGS(radius), scaled by radius
// on top of m's own axes and centred on its position; shared edges come
// twice.
GEOMETRY_API void Sphere(eRasterizer* r, float radius, const Matrix34& m, const eRGBAColor& colour);
// The geodesic sphere of frequency 2 for a radius above 0.5, else the
// icosahedron. Both are built on the first call (from the main thread) and
// kept until the library unloads.
GEOMETRY_API const eGeoSphere& SelectGS(float radius);

}  // namespace xRasterizing
}  // namespace xGeometry
