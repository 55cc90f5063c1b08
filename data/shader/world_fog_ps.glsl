// The pixel part of the world's fog: darkened by the fog map (stage 10,
// its red channel; c12.x how far an unrevealed texel darkens) and faded
// into the haze colour (c11) beyond the boundary; light added over the
// first pass fades into black there, so that it adds nothing.
#include "pass_defines.glsl"

#ifdef WORLD_FOG
in vec3 vFog;
#endif

// The colour fogged; added: light laid over the first pass.
vec4 WorldFogOf(vec4 color, bool added)
{
#ifdef FOG_MAP_SAMPLED
    color.rgb *= mix(1.0 - pc[12].x, 1.0, texture(s10, vFog.yz).r);
#endif
#ifdef BOUNDARY_HAZE
    if (added)
        color.rgb *= vFog.x;
    else
        color.rgb = mix(pc[11].rgb, color.rgb, vFog.x);
#endif
    return color;
}

// The colour of this pass fogged.
vec4 WorldFog(vec4 color)
{
#ifdef ADDITIVE_PASS
    return WorldFogOf(color, true);
#else
    return WorldFogOf(color, false);
#endif
}
