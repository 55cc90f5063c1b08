// The vertex shader of the materials: placement (or the skin's bone
// slots), camera, vertex colour and up to two texture-coordinate sets.
// World sprites also carry, for the pixel shader, how clear of the
// boundary haze they are (BOUNDARY_HAZE) and where they lie on the fog map
// (FOGMAP).
#include "vertex_common.glsl"
#include "placement_vs.glsl"

out vec4 vColor;
out vec2 vUV0;
out vec2 vUV1;
#if defined(BOUNDARY_HAZE) || defined(FOGMAP)
out vec3 vFog;
#endif

#ifdef BOUNDARY_HAZE
// 1 inside the playable rectangle (c5: min x, min y, max x, max y), down
// to 0 across the boundary width (c4.z) outside it.
float BoundaryClearness(vec4 world)
{
    vec2 outside = max(vc[5].xy - world.xy, world.xy - vc[5].zw);
    float beyond = max(max(outside.x, outside.y), 0.0);
    return vc[4].z > 0.0 ? clamp(1.0 - beyond / vc[4].z, 0.0, 1.0) : 1.0;
}
#endif

void VS()
{
#if defined(SKIN_2B) || defined(SKIN_3B)
    vec4 world = PlacedPosition(iPosition.xyz);
#else
    vec4 world = WorldPosition(iPosition.xyz);
#endif
    gl_Position = ScreenPosition(world);
    ShadowProject(world);
#ifdef VCOLOR
    vColor = iColor0;
#else
    vColor = vec4(1.0);
#endif
#if TEXCOORDS > 0
    vUV0 = TransformedUV(iTexCoord0.xy);
#else
    vUV0 = vec2(0.0);
#endif
#if TEXCOORDS > 1
    vUV1 = iTexCoord1.xy;
#else
    vUV1 = vUV0;
#endif
#if defined(BOUNDARY_HAZE) || defined(FOGMAP)
    vFog = vec3(1.0, 0.0, 0.0);
#endif
#ifdef BOUNDARY_HAZE
    vFog.x = BoundaryClearness(world);
#endif
#ifdef FOGMAP
    // The fog map covers the world's x, y: c17 holds its scale (xy) and
    // offset (zw).
    vFog.yz = world.xy * vc[17].xy + vc[17].zw;
#endif
}
