// What every pixel shader of the materials shares: the local lights of an
// additive pass, the world's fog, the colour factor (c2), the shadow
// received and the luminosity (c13), which only the first pass adds.
#include "shadow/receive_ps.glsl"
#include "local_lights_ps.glsl"
#include "world_fog_ps.glsl"

in vec4 vColor;
in vec2 vUV0;
in vec2 vUV1;

// A lit colour fogged, factored, shadowed and made luminous.
vec4 Shade(vec4 color)
{
    color = WorldFog(color);
#ifdef TFACTOR
    color *= pc[2];
#endif
    color.rgb *= ShadowLight();
#ifndef ADDITIVE_PASS
    color.rgb += pc[13].rgb;
#endif
    return color;
}

// The colour shaded; in an additive pass first lit by the pass's lights
// along the interpolated normal.
vec4 Finish(vec4 color)
{
#ifdef LOCAL_LIGHTS
    color.rgb *= LocalLights(LightNormal());
#endif
    return Shade(color);
}

// The texture times the vertex colour; in a pass of local lights the
// vertex colour, which carries the light already baked in, keeps only its
// alpha.
vec4 Diffuse()
{
#ifdef LOCAL_LIGHTS
    vec4 tint = vec4(1.0, 1.0, 1.0, vColor.a);
#else
    vec4 tint = vColor;
#endif
#if TEXCOORDS > 0
    return tint * texture(s0, vUV0);
#else
    return tint;
#endif
}
