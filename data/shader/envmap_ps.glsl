// The diffuse texture with the environment (stage 5) added, scaled by the
// mask (stage 6, REFLECTION_MASK) or the amount (c3); the pass's local
// lights light the diffuse texture alone.
#include "pixel_common.glsl"

void PS()
{
    vec4 color = Diffuse();
#ifndef ADDITIVE_PASS
    // The environment is added once, by the first pass.
    vec3 reflected = texture(s5, vUV0).rgb;
#ifdef REFLECTION_MASK
    reflected *= texture(s6, vUV0).rgb;
#else
    reflected *= pc[3].rgb;
#endif
    color.rgb += reflected;
#endif
    oColor = Finish(color);
}
