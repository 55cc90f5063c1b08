// Drawing of the shapes for debugging, and the sphere's outline, which is
// the geodesic sphere the geometry library's rasterizing picks.
#include <cstddef>
#include <vector>

#include "base/color.h"
#include "geometry/geosphere.h"
#include "geometry/rasterizing.h"
#include "traceable/box.h"
#include "traceable/cylinder.h"
#include "traceable/internal/local.h"
#include "traceable/internal/settings.h"
#include "traceable/polyhedron.h"
#include "traceable/sphere.h"

namespace xTraceable {

using namespace xInternal;

namespace {

// By side value 0 … 5 (front, top, left, right, back, bottom).
constexpr eRGBAColor kSideColour[6] = {xColors::BLUE, xColors::MAGENTA, xColors::GREEN,
                                       xColors::CYAN, xColors::RED,     xColors::YELLOW};
// The outward axes of the sides, in the same order.
const Vec3* const kSideDirection[6] = {&Vec3::I, &Vec3::K, &Vec3::J, &Vec3::_J, &Vec3::_I, &Vec3::_K};
// How far a side's corners move outward when sides are drawn apart.
constexpr float kSideLift = 0.05f;

bool IsSide(int side) { return side >= 0 && side < 6; }

}  // namespace

void eSphere::GetBoundaryPoints(const eTransform& at, std::vector<Vec3>& out) const
{
    Matrix34 scaled = at.world;
    scaled.AxisX().Scale(radius);
    scaled.AxisY().Scale(radius);
    scaled.AxisZ().Scale(radius);
    for (const Vec3& v : xGeometry::xRasterizing::SelectGS(radius).vertices)
        out.push_back(Vec3().SetXform(scaled, v));
}

void eSphere::Rasterize(xGeometry::xRasterizing::eRasterizer* rasterizer, const eTransform& at,
                        const eRGBAColor& colour) const
{
    xGeometry::xRasterizing::Sphere(rasterizer, radius, at.world, colour);
}

void eBox::Rasterize(xGeometry::xRasterizing::eRasterizer* rasterizer, const eTransform& at,
                     const eRGBAColor& colour) const
{
    xGeometry::xRasterizing::Box(rasterizer, ext, at.world, colour);
}

void eCylinder::Rasterize(xGeometry::xRasterizing::eRasterizer* rasterizer, const eTransform& at,
                          const eRGBAColor& colour) const
{
    // The rim pairs (bottom, top); each pair's upright, then the rim edges
    // back to the pair before, and the ring closed onto the first pair.
    std::vector<Vec3> rim;
    rim.reserve(20);
    GetBoundaryPoints(at, rim);
    const std::size_t n = rim.size();
    if (n < 2)
        return;
    rasterizer->Line(rim[0], rim[1], colour);
    for (std::size_t i = 2; i + 1 < n; i += 2) {
        rasterizer->Line(rim[i], rim[i + 1], colour);
        rasterizer->Line(rim[i], rim[i - 2], colour);
        rasterizer->Line(rim[i + 1], rim[i - 1], colour);
    }
    rasterizer->Line(rim[n - 2], rim[0], colour);
    rasterizer->Line(rim[n - 1], rim[1], colour);
}

void ePolyhedron::Rasterize(xGeometry::xRasterizing::eRasterizer* rasterizer, const eTransform& at,
                            const eRGBAColor& colour) const
{
    const bool apart = volumeSides;
    // Whole triangles only: indices left over past the last one are not drawn.
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const std::size_t triangle = i / 3;
        // A side that names none of the six (a stored 0 gives -1) keeps the
        // caller's colour and stays in place.
        const int side = triangle < sides_.size() ? int(sides_[triangle]) : int(PLANE_NONE);
        const bool lifted = apart && IsSide(side);
        const eRGBAColor& c = lifted ? kSideColour[side] : colour;
        Vec3 corner[3];
        for (int k = 0; k < 3; ++k) {
            Vec3 local = vertices_[std::size_t(indices_[i + std::size_t(k)])];
            if (lifted)
                local += *kSideDirection[side] * kSideLift;
            corner[k] = PointToWorld(at, local);
        }
        rasterizer->Line(corner[0], corner[1], c);
        rasterizer->Line(corner[1], corner[2], c);
        rasterizer->Line(corner[2], corner[0], c);
    }
}

}  // namespace xTraceable
