// Two textures: slot 1 over slot 0 (TWO_TEX), a morph from slot 1 to slot 0
// by c30 (TEXMORPH), or slot 0 times a light map, doubled with MOD2X
// (TEXMUL).
#include "pixel_common.glsl"

// Both textures under the tint.
vec4 Surface(vec4 tint)
{
    vec4 color = Textured(tint);
#if defined(TEXMORPH)
    color = mix(texture(s1, vUV1), color, pc[30].x);
#elif defined(TEXMUL)
#ifdef MOD2X
    color.rgb *= 2.0 * texture(s1, vUV1).rgb;
#else
    color.rgb *= texture(s1, vUV1).rgb;
#endif
#elif defined(TWO_TEX)
    vec4 over = texture(s1, vUV1);
    color.rgb = mix(color.rgb, over.rgb, over.a);
#endif
    return color;
}

void PS() { oColor = FinishLit(Surface(FirstTint()), Surface(LocalTint())); }
