// The vertex part of the local lights: where the vertex lies in the world
// and its normal there, for the pixel shader's per-pixel light (in an
// additive pass, or in the first that takes the local lights too).
#include "pass_defines.glsl"

#ifdef LIGHT_INPUTS
out vec3 vLightWorld;
out vec3 vLightNormal;

void LightOutputs(vec4 world, vec3 normal)
{
    vLightWorld = world.xyz;
    vLightNormal = normal;
}
#else
void LightOutputs(vec4 world, vec3 normal) {}
#endif
