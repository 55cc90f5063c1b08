#pragma once
// Fitting the shadow map's light transform to the part of the world the
// perspective camera sees, from the shadow camera's view: a trapezoidal warp
// that spends texels near the viewer, or a plain orthographic fit.
#include <utility>
#include <vector>

#include "geometry/box.h"
#include "geometry/matrix44.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// The whole fit, reading cameraPerspective and the shadow camera.
RENDER_API void FitTrapezoid();
// The orthographic fit of the band between the two heights.
RENDER_API void FitOrtho(float bottom, float top);
// The part of the edge inside the height band: 0, 1 or 2 points, in the
// edge's own direction.
RENDER_API int ClipEdgeToSlab(const Vec3& a, const Vec3& b, float low, float high, Vec3 out[2]);
// The least and greatest projected depth of the boxes' corners; (1e38,
// -1e38) for none.
RENDER_API std::pair<float, float> CastingDepthRange(const std::vector<xGeometry::eBox3>& boxes, const Matrix44& m);

}  // namespace xRender::xInternal
