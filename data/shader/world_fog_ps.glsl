// The pixel part of the world's fog: darkened by the fog map (stage 10,
// its red channel; c12.x how far an unrevealed texel darkens) and faded
// into the haze colour (c11) beyond the boundary; in an additive pass the
// haze colour is black, so that a light adds nothing there.
#include "pass_defines.glsl"

#ifdef WORLD_FOG
in vec3 vFog;
#endif

vec4 WorldFog(vec4 color)
{
#ifdef FOG_MAP_SAMPLED
    color.rgb *= mix(1.0 - pc[12].x, 1.0, texture(s10, vFog.yz).r);
#endif
#ifdef BOUNDARY_HAZE
#ifdef ADDITIVE_PASS
    color.rgb *= vFog.x;
#else
    color.rgb = mix(pc[11].rgb, color.rgb, vFog.x);
#endif
#endif
    return color;
}
