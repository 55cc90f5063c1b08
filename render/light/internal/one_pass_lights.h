#pragma once
// The global light's pass taking the local lights too, where the device's
// pixel shaders read the vertex registers: one draw where the light rules
// give one a pass of a few lights. The pixel shader lights each group of
// lights the rules would give a pass and lays it over what lies below as
// the additive blending of those passes would (one, 1 - source colour),
// so the picture stays the same.
//
//     if (xRender::xInternal::LightsFitOnePass(p.EffectiveLights()))
//         p.passCount = 1;
//     ...
//     xRender::xInternal::SetupOnePassLights(p, lightsPerPass);   // pass 0
#include <cstdint>

#include "render/render_api.h"

namespace xRender {
class ePrimitive;
namespace xLight {
class eEffectives;
}
}  // namespace xRender

namespace xRender::xInternal {

// The most local lights one pass takes.
constexpr int kOnePassLights = 16;
// Vertex register c100.x holds their number; four registers a light follow
// from c101: colour and intensity; position and, in w, 1 where the light
// rules start a pass with the light; the distance ramp with the cone ramp
// (0 and 1 for a point light, which then passes every cone); the axis.
constexpr uint32_t kOnePassCountRegister = 100;
constexpr uint32_t kOnePassFirstRegister = 101;
// The pass's LIGHT_TYPE when it takes the local lights: a type no light
// has, so the variant is one of its own.
constexpr uint32_t kOnePassLightType = 3;

// Whether the lights go in the global light's pass: the device's pixel
// shaders read the vertex registers, and 1 to kOnePassLights point or spot
// lights reach the primitive.
RENDER_LOCAL bool LightsFitOnePass(const xLight::eEffectives* lights);

// Loads the primitive's local lights into the vertex registers, marking
// where passes of lightsPerPass would start; their number. Nothing is
// loaded, and 0 answered, in the shadow mode or when they do not fit.
RENDER_LOCAL int SetupOnePassLights(const ePrimitive& primitive, int lightsPerPass);

}  // namespace xRender::xInternal
