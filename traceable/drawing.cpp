// Drawing of the shapes for debugging, and the sphere's outline, which is
// the geodesic sphere the geometry library's rasterizing picks.
//
// The geometry library's rasterizing (the eRasterizer interface, its box
// and sphere drawing and its geodesic spheres) is not in the tree yet; until
// it is, these draw nothing and the sphere has no outline points.
#include "traceable/box.h"
#include "traceable/cylinder.h"
#include "traceable/polyhedron.h"
#include "traceable/sphere.h"

namespace xTraceable {

void eSphere::GetBoundaryPoints(const eTransform&, std::vector<Vec3>&) const {}

void eSphere::Rasterize(xGeometry::xRasterizing::eRasterizer*, const eTransform&, const eRGBAColor&) const {}
void eBox::Rasterize(xGeometry::xRasterizing::eRasterizer*, const eTransform&, const eRGBAColor&) const {}
void eCylinder::Rasterize(xGeometry::xRasterizing::eRasterizer*, const eTransform&, const eRGBAColor&) const {}
void ePolyhedron::Rasterize(xGeometry::xRasterizing::eRasterizer*, const eTransform&, const eRGBAColor&) const {}

}  // namespace xTraceable
