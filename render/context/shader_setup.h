#pragma once
// The per-draw shader constants every material shares: the eye (c6), the
// layer camera's view-projection (c9 to c12), the boundary haze's
// rectangle (c5) and an object's wind (c16).
//
//     xRender::SetupShaderViewProjection(*layer->Camera());
//     xRender::SetupShaderCamera(primitive);
//     xRender::SetupShaderWind(primitive->transform, false);
#include "geometry/matrix34.h"
#include "render/render_api.h"

namespace xRender {

class eCamera;
class ePrimitive;

// c6 := the perspective camera's eye (x, y, z, 1), unless the shadow mode
// is set; the primitive is not used.
RENDER_API void SetupShaderCamera(const ePrimitive* primitive);
// c9 to c12 := the camera's world-to-screen matrix, transposed.
RENDER_API void SetupShaderViewProjection(const eCamera& camera);
// c5 := the haze's boundary rectangle (min x, min y, max x, max y).
RENDER_API void SetupShaderHazeBoundary();
// c16 := CalculateWindParameters of the placement.
RENDER_API void SetupShaderWind(const Matrix34& world, bool global);

}  // namespace xRender
