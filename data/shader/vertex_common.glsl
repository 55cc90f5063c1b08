// What every vertex shader of the materials shares: the placement (c13-c15)
// and the layer camera's view-projection (c9-c12), both as transposed rows,
// and the texture transform (c7-c8); where a shadow is received, its
// projection.
#include "shadow/receive_vs.glsl"

vec4 WorldPosition(vec3 position)
{
    vec4 p = vec4(position, 1.0);
    return vec4(dot(p, vc[13]), dot(p, vc[14]), dot(p, vc[15]), 1.0);
}

vec4 ScreenPosition(vec4 world)
{
    return vec4(dot(world, vc[9]), dot(world, vc[10]), dot(world, vc[11]), dot(world, vc[12]));
}

vec2 TransformedUV(vec2 uv)
{
    vec4 t = vec4(uv, 0.0, 1.0);
    return vec2(dot(t, vc[7]), dot(t, vc[8]));
}
