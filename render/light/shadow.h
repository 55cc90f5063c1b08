#pragma once
// The shadow state others read and write: the technique in force, the
// boxes of the frame's casters that the scene fills, and the reach of the
// shadow map.
//
//     if (xRender::xShadow::type > 0)
//         xRender::xShadow::xSingle::castingVolumes.push_back(box);
#include <vector>

#include "geometry/box.h"
#include "geometry/matrix44.h"
#include "geometry/vec3.h"
#include "render/render_api.h"

namespace xRender::xShadow {

// 0 none, 1 the ground shadow map, 2 the cross shadow map, 3 the filtered
// cross shadow map; -1, an unknown name, counts as 0.
RENDER_API extern int type;
// 1 while casters or depth alone are drawn, else 0.
RENDER_API extern int mode;

// The fraction of the haze end the shadow map reaches ("r_shadowDistance").
RENDER_API float ShadowDistance();
// The eight corners of the perspective camera's view volume: the far plane
// for 0 to 3, the near plane for 4 to 7; bit 0 right, bit 1 top.
RENDER_API void BuildFullFrustum();
RENDER_API const Vec3* FullFrustum();

namespace xSingle {

// World boxes of this frame's casters, filled by the scene.
RENDER_API extern std::vector<xGeometry::eBox3> castingVolumes;
RENDER_API extern bool hasTSMReceivers;

// The top of the scene's shadow volumes, given when a scene starts.
RENDER_API void OnSceneInit(float top);
// World to the shadow map's clip space, fitted each frame.
RENDER_API const Matrix44& XformMatrix();

}  // namespace xSingle
}  // namespace xRender::xShadow
