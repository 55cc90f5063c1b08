#pragma once
// Traceable shapes drawn as lines for the debug painting of volumes: the
// outline, and with "v_volumeDetails" the shape's sample points (1 the
// random inside points, 2 the boundary points), its origin and its box.
//
//     xRender::xLine::eLiner liner(xRender::L_ENTITY, false);
//     xTraceable::Draw(shape, xTraceable::eTransform(placement), xColors::YELLOW, liner);
#include "base/color.h"
#include "geometry/rasterizing.h"
#include "scene/scene_api.h"

namespace xTraceable {
class eObject;
struct eTransform;
}  // namespace xTraceable

namespace xRender::xLine {

class eLiner;

// Hands the segments a shape rasterises to a line collector.
class SCENE_API eRasterizer : public xGeometry::xRasterizing::eRasterizer {
public:
    explicit eRasterizer(const eLiner& liner) : liner_(liner) {}
    void Line(const Vec3& a, const Vec3& b, const eRGBAColor& colour) override;

private:
    const eLiner& liner_;
};

}  // namespace xRender::xLine

namespace xTraceable {

// The details "v_volumeDetails" asks for, then the shape's outline for the
// transform in the colour. Random points are computed on first need.
SCENE_API void Draw(eObject* shape, const eTransform& transform, const eRGBAColor& colour,
                    xRender::xLine::eLiner& liner);

}  // namespace xTraceable
