// The vertex part of the world's fog: how clear of the boundary haze the
// vertex is (BOUNDARY_HAZE) and where it lies on the fog map (FOGMAP,
// FOG_OF_WAR: the world-to-map transform in c96-c99, transposed rows).
#include "pass_defines.glsl"

#ifdef WORLD_FOG
out vec3 vFog;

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

void FogOutputs(vec4 world)
{
    vFog = vec3(1.0, 0.0, 0.0);
#ifdef BOUNDARY_HAZE
    vFog.x = BoundaryClearness(world);
#endif
#ifdef FOG_MAP_SAMPLED
    vec4 map = vec4(dot(world, vc[96]), dot(world, vc[97]), dot(world, vc[98]), dot(world, vc[99]));
    vFog.yz = map.xy / (abs(map.w) > 1e-6 ? map.w : 1.0);
#endif
}
#else
void FogOutputs(vec4 world) {}
#endif
