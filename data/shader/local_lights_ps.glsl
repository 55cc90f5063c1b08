// The local lights of an additive pass, four pixel registers each from c14:
// diffuse colour and intensity, position, the distance ramp (x d + y: 1 at
// the inner radius, 0 at the outer) with the cone ramp (z c + w over the
// cosine to the axis), the axis. Without a vertex normal (NO_NORMAL) a
// light reaches the pixel from every side.
#include "pass_defines.glsl"

#ifdef LOCAL_LIGHTS
in vec3 vLightWorld;
in vec3 vLightNormal;

vec3 LightNormal()
{
    float n = dot(vLightNormal, vLightNormal);
    return n > 1e-12 ? vLightNormal * inversesqrt(n) : vec3(0.0, 0.0, 1.0);
}

// How strongly light i reaches the pixel with this normal: 0 to its
// intensity.
float LocalReach(int i, vec3 normal)
{
    int r = 14 + 4 * i;
    vec3 toLight = pc[r + 1].xyz - vLightWorld;
    float d = length(toLight);
    vec3 u = d > 1e-5 ? toLight / d : vec3(0.0, 0.0, 1.0);
    float reach = clamp(pc[r + 2].x * d + pc[r + 2].y, 0.0, 1.0);
#if LIGHT_TYPE == 2
    reach *= clamp(pc[r + 2].z * -dot(u, pc[r + 3].xyz) + pc[r + 2].w, 0.0, 1.0);
#endif
#ifndef NO_NORMAL
    reach *= clamp(dot(normal, u), 0.0, 1.0);
#endif
    return reach * pc[r].w;
}

// The summed colour of the pass's lights.
vec3 LocalLights(vec3 normal)
{
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i)
        sum += pc[14 + 4 * i].rgb * LocalReach(i, normal);
    return sum;
}

// The summed reach of the pass's lights, whatever their colours.
float LocalWeight(vec3 normal)
{
    float sum = 0.0;
    for (int i = 0; i < LIGHTS; ++i)
        sum += LocalReach(i, normal);
    return sum;
}
#else
vec3 LightNormal() { return vec3(0.0, 0.0, 1.0); }
#endif
