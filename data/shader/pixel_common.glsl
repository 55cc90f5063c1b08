// What every pixel shader of the materials shares: the local lights of an
// additive pass (or of a first pass that takes them too), the world's fog,
// the colour factor (c2), the shadow received and the luminosity (c13),
// which only the first pass adds.
#include "shadow/receive_ps.glsl"
#include "local_lights_ps.glsl"
#include "world_fog_ps.glsl"

in vec4 vColor;
in vec2 vUV0;
in vec2 vUV1;

// Light laid over the first pass fogged and factored.
vec4 ShadeAdded(vec4 color)
{
    color = WorldFogOf(color, true);
#ifdef TFACTOR
    color *= pc[2];
#endif
    return color;
}

// A lit colour fogged, factored, shadowed and made luminous.
vec4 Shade(vec4 color)
{
#ifdef ADDITIVE_PASS
    return ShadeAdded(color);
#else
    color = WorldFog(color);
#ifdef TFACTOR
    color *= pc[2];
#endif
    color.rgb *= ShadowLight();
    color.rgb += pc[13].rgb;
    return color;
#endif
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

// What the vertex colour makes of the surface: all of it in the first
// pass; under the local lights only its alpha, since its colour carries
// the light baked in already.
vec4 FirstTint() { return vColor; }
vec4 LocalTint() { return vec4(1.0, 1.0, 1.0, vColor.a); }

// The texture times the tint.
vec4 Textured(vec4 tint)
{
#if TEXCOORDS > 0
    return tint * texture(s0, vUV0);
#else
    return tint;
#endif
}

// The texture times the vertex colour as this pass takes it.
vec4 Diffuse()
{
#ifdef LOCAL_LIGHTS
    return Textured(LocalTint());
#else
    return Textured(FirstTint());
#endif
}

// The pass's colour from the surface under the first pass's tint (first)
// and under the local lights' (local). A first pass that takes the local
// lights shades first as itself, then lays over it each group of lights
// that the light rules would give an additive pass, as that pass would.
vec4 FinishLit(vec4 first, vec4 local)
{
#if defined(ONE_PASS_LIGHTS)
    vec4 color = clamp(Shade(first), 0.0, 1.0);
    vec3 normal = LightNormal();
    int count = OnePassLights();
    vec3 sum = vec3(0.0);
    // A bound the compiler knows, so the loop's steps can be laid out.
    for (int i = 0; i < 16; ++i) {
        if (i >= count)
            break;
        if (i > 0 && OnePassStarts(i)) {
            color = LaidOver(color, ShadeAdded(vec4(local.rgb * sum, local.a)));
            sum = vec3(0.0);
        }
        sum += OnePassLight(i, normal);
    }
    if (count > 0)
        color = LaidOver(color, ShadeAdded(vec4(local.rgb * sum, local.a)));
    return color;
#elif defined(LOCAL_LIGHTS)
    return Finish(local);
#else
    return Finish(first);
#endif
}
