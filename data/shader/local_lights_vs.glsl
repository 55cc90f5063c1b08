// The vertex part of the local lights: where the vertex lies in the world
// and its normal there, for the pixel shader's per-pixel light.
#include "pass_defines.glsl"

#ifdef LOCAL_LIGHTS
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
