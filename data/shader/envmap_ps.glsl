// The diffuse texture with the environment (stage 5: a cube map along the
// reflected ray with REFLECTION_CUBE, else a 2D map) added, scaled by the
// mask (stage 6, REFLECTION_MASK) or the amount (c3); the local lights
// light the diffuse texture alone.
#include "pixel_common.glsl"

#ifdef REFLECTION_CUBE
in vec3 vReflect;
#endif

void PS()
{
    vec4 first = Textured(FirstTint());
#ifndef ADDITIVE_PASS
    // The environment is added once, by the first pass.
#ifdef REFLECTION_CUBE
    vec3 reflected = texture(sCube5, vReflect).rgb;
#else
    vec3 reflected = texture(s5, vUV0).rgb;
#endif
#ifdef REFLECTION_MASK
    reflected *= texture(s6, vUV0).rgb;
#else
    reflected *= pc[3].rgb;
#endif
    first.rgb += reflected;
#endif
    oColor = FinishLit(first, Textured(LocalTint()));
}
