// The water's pixel shader: the colour (c5) over the surface texture
// (stage 0) or the animated bumps (stage 3, BUMP), the reflection (stage 5)
// weighted from c3.x at a steep view to c3.y at a grazing one with the
// power c3.z, and a highlight (c31, SPEC); the eye in c4. REAL_REFLECTION
// reads the mirrored world at the point's place on the screen (the
// camera's projection in c6-c9); otherwise stage 5 is an environment map.
#include "pixel_common.glsl"

in vec3 vNormal;
in vec3 vWorld;
in vec3 vBump;

void PS()
{
    vec3 normal = normalize(vNormal);
    vec4 color = pc[5];
#ifdef BUMP
    vec3 bent = texture(s3, vBump.xy + vec2(vBump.z, 0.0)).xyz * 2.0 - 1.0;
    normal = normalize(normal + bent * 0.25);
#elif TEXCOORDS > 0
    color *= texture(s0, vUV0);
#endif
    vec3 toEye = normalize(pc[4].xyz - vWorld);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    float weight = clamp(mix(pc[3].x, pc[3].y, pow(1.0 - facing, max(pc[3].z, 0.001))), 0.0, 1.0);
#ifdef REAL_REFLECTION
    vec4 world = vec4(vWorld, 1.0);
    vec4 clip = vec4(dot(world, pc[6]), dot(world, pc[7]), dot(world, pc[8]), dot(world, pc[9]));
    vec2 screen = clip.xy / clip.w * 0.5 + 0.5;
    vec3 reflected = texture(s5, vec2(screen.x, 1.0 - screen.y) + normal.xy * 0.02).rgb;
#else
    vec3 reflected = texture(s5, reflect(-toEye, normal).xy * 0.5 + 0.5).rgb;
#endif
    color.rgb = mix(color.rgb, reflected, weight);
#ifdef SPEC
    float highlight = pow(max(dot(reflect(-toEye, normal), toEye), 0.0), max(pc[31].w, 1.0));
    color.rgb += pc[31].rgb * highlight;
#endif
    oColor = Finish(color);
}
