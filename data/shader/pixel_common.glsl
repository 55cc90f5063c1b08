// What every pixel shader of the materials shares: the colour factor (c2),
// the shadow received and the luminosity (c13) applied last.
#include "shadow/receive_ps.glsl"

in vec4 vColor;
in vec2 vUV0;
in vec2 vUV1;

vec4 Finish(vec4 color)
{
#ifdef TFACTOR
    color *= pc[2];
#endif
    color.rgb *= ShadowLight();
    color.rgb += pc[13].rgb;
    return color;
}

vec4 Diffuse()
{
#if TEXCOORDS > 0
    return vColor * texture(s0, vUV0);
#else
    return vColor;
#endif
}
