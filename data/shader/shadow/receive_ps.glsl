// A shadow receiver's pixel part: how much of the main light reaches the
// pixel, 1 in full light down to 1 - kShadowDarkness in full shadow. The
// ground map (sampler 11) holds how much caster stands over a texel; a
// cross map holds the casters' nearest depth, against which the pixel's
// own depth is compared, at one texel or, with FILTER, blended between the
// four around it (pixel c10: size, 1/size). Depth is the light's own, not
// divided by the warp's w, as the casters write it. Outside the map, and
// beyond a cross map's depth range, is lit.
#ifdef SHADOW
in vec4 vShadow;

const float kShadowDarkness = 0.5;

#ifdef CROSS_SHADOW
float ShadowLit(vec2 uv, float depth) { return depth <= texture(s11, uv).r ? 1.0 : 0.0; }

float ShadowCover(vec2 uv, float depth)
{
#ifdef FILTER
    vec2 texel = uv * pc[10].x - 0.5;
    vec2 f = fract(texel);
    vec2 base = (floor(texel) + 0.5) * pc[10].y;
    float d = pc[10].y;
    float lit = mix(mix(ShadowLit(base, depth), ShadowLit(base + vec2(d, 0.0), depth), f.x),
                    mix(ShadowLit(base + vec2(0.0, d), depth), ShadowLit(base + vec2(d), depth), f.x), f.y);
#else
    float lit = ShadowLit(uv, depth);
#endif
    return 1.0 - lit;
}
#else
float ShadowCover(vec2 uv, float depth) { return texture(s11, uv).r; }
#endif

float ShadowLight()
{
    if (vShadow.w <= 0.0)
        return 1.0;
    vec2 uv = vShadow.xy / vShadow.w;
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0))))
        return 1.0;
#ifdef CROSS_SHADOW
    if (vShadow.z > 1.0)
        return 1.0;
#endif
    return 1.0 - kShadowDarkness * ShadowCover(uv, vShadow.z);
}
#else
float ShadowLight() { return 1.0; }
#endif
