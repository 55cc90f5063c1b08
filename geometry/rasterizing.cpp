// Boxes and spheres as segments.
#include "geometry/rasterizing.h"

#include <cstddef>

#include "geometry/geosphere.h"

namespace xGeometry::xRasterizing {

namespace {

Vec3 Placed(const Matrix34& m, const Vec3& local) { return Vec3().SetXform(m, local); }

}  // namespace

void Box(eRasterizer* r, const Vec3& half, const Matrix34& m, const eRGBAColor& colour)
{
    const float x = half.x, y = half.y, z = half.z;
    // Corners 0 to 3 go round the −x face and 4 to 7 round the +x face in the same order, so
    // corner i + 4 is corner i moved across x. The edge table below relies on this order.
    const Vec3 c[8] = {Placed(m, Vec3(-x, -y, -z)), Placed(m, Vec3(-x, -y, z)), Placed(m, Vec3(-x, y, z)),
                       Placed(m, Vec3(-x, y, -z)),  Placed(m, Vec3(x, -y, -z)), Placed(m, Vec3(x, -y, z)),
                       Placed(m, Vec3(x, y, z)),    Placed(m, Vec3(x, y, -z))};
    constexpr int kEdge[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                  {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : kEdge)
        r->Line(c[e[0]], c[e[1]], colour);
}

void Sphere(eRasterizer* r, float radius, const Matrix34& m, const eRGBAColor& colour)
{
    // Only the axes of the copy are scaled, so the vertices spread about the frame's origin while
    // its position stays put.
    Matrix34 scaled = m;
    scaled.AxisX().Scale(radius);
    scaled.AxisY().Scale(radius);
    scaled.AxisZ().Scale(radius);
    // The choice looks at radius alone: scale already in m's axes enlarges the drawing but not its
    // detail.
    const eGeoSphere& sphere = SelectGS(radius);
    const std::vector<int>& index = sphere.indices;
    // Adding 2 to i, rather than subtracting it from the unsigned size, keeps an empty list from
    // wrapping round.
    for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
        const Vec3 a = Placed(scaled, sphere.vertices[index[i]]);
        const Vec3 b = Placed(scaled, sphere.vertices[index[i + 1]]);
        const Vec3 c = Placed(scaled, sphere.vertices[index[i + 2]]);
        r->Line(a, b, colour);
        r->Line(b, c, colour);
        r->Line(c, a, colour);
    }
}

const eGeoSphere& SelectGS(float radius)
{
    // Function statics of this library alone, built together on first use.
    static const eGeoSphere coarse(1);
    static const eGeoSphere fine(2);
    // Exactly 0.5 gives coarse, as does NaN.
    return radius > 0.5f ? fine : coarse;
}

}  // namespace xGeometry::xRasterizing
