// The diffuse texture times the vertex colour; world sprites darkened by
// the fog map (FOGMAP: its red channel, sampler 15) and faded into the
// haze colour (c11) beyond the boundary (BOUNDARY_HAZE).
#include "pixel_common.glsl"

#if defined(BOUNDARY_HAZE) || defined(FOGMAP)
in vec3 vFog;
#endif

vec4 WorldFog(vec4 color)
{
#ifdef FOGMAP
    color.rgb *= texture(s15, vFog.yz).r;
#endif
#ifdef BOUNDARY_HAZE
    color.rgb = mix(pc[11].rgb, color.rgb, vFog.x);
#endif
    return color;
}

void PS() { oColor = Finish(WorldFog(Diffuse())); }
