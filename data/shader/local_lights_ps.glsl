// The local lights of an additive pass, four pixel registers each from c14:
// diffuse colour and intensity, position, the distance ramp (x d + y: 1 at
// the inner radius, 0 at the outer) with the cone ramp (z c + w over the
// cosine to the axis), the axis. A first pass that takes the local lights
// too reads them alike from the vertex registers (c100.x their number,
// four each from c101, the position's w 1 where a pass of the light rules
// starts). Without a vertex normal (NO_NORMAL) a light reaches the pixel
// from every side.
#include "pass_defines.glsl"

#ifdef LIGHT_INPUTS
in vec3 vLightWorld;
in vec3 vLightNormal;

vec3 LightNormal()
{
    float n = dot(vLightNormal, vLightNormal);
    return n > 1e-12 ? vLightNormal * inversesqrt(n) : vec3(0.0, 0.0, 1.0);
}

// How strongly the light of these registers reaches the pixel with this
// normal: 0 to its intensity.
float Reach(vec4 colour, vec4 position, vec4 ramps, vec4 axis, bool spot, vec3 normal)
{
    vec3 toLight = position.xyz - vLightWorld;
    float d2 = dot(toLight, toLight);
    float inverse = inversesqrt(max(d2, 1e-10));
    float d = d2 * inverse;
    vec3 u = d > 1e-5 ? toLight * inverse : vec3(0.0, 0.0, 1.0);
    float reach = clamp(ramps.x * d + ramps.y, 0.0, 1.0);
    if (spot)
        reach *= clamp(ramps.z * -dot(u, axis.xyz) + ramps.w, 0.0, 1.0);
#ifndef NO_NORMAL
    reach *= clamp(dot(normal, u), 0.0, 1.0);
#endif
    return reach * colour.w;
}
#else
vec3 LightNormal() { return vec3(0.0, 0.0, 1.0); }
#endif

#ifdef LOCAL_LIGHTS
float LocalReach(int i, vec3 normal)
{
    int r = 14 + 4 * i;
    return Reach(pc[r], pc[r + 1], pc[r + 2], pc[r + 3], LIGHT_TYPE == 2, normal);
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
#endif

#ifdef ONE_PASS_LIGHTS
int OnePassLights() { return int(vc[100].x + 0.5); }

// The colour of light i of the first pass where it reaches the pixel.
vec3 OnePassLight(int i, vec3 normal)
{
    int r = 101 + 4 * i;
    return vc[r].rgb * Reach(vc[r], vc[r + 1], vc[r + 2], vc[r + 3], true, normal);
}

// Whether light i begins a pass of the light rules.
bool OnePassStarts(int i) { return vc[102 + 4 * i].w > 0.5; }

// A colour laid over the one below it as an additive pass's blending lays
// it (one, 1 - source colour), each clamped as the target keeps it.
vec4 LaidOver(vec4 below, vec4 added)
{
    added = clamp(added, 0.0, 1.0);
    return below * (1.0 - added) + added;
}
#endif
