#pragma once
// Wind: the amplitude the scene's wind parameter sets, and the constants
// a vertex shader sways an object's vertices with.
//
//     xRender::windAmplitude = 2;
//     Vec4 wind = xRender::CalculateWindParameters(placement, false);
#include "geometry/matrix34.h"
#include "geometry/vec4.h"
#include "render/render_api.h"

namespace xRender {

// 0 until the scene sets it.
RENDER_API extern float windAmplitude;

// x, y: the wind direction in the object's space times the amplitude
// (0.05 for global wind, 0.005 otherwise); z: the phase angle at the
// current quant time; w: 0 for global wind, 1 otherwise.
RENDER_API Vec4 CalculateWindParameters(const Matrix34& world, bool global);

}  // namespace xRender
