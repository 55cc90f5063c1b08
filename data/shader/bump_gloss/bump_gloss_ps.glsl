// The bump material's pixel shader: the normal bent by the bump map
// (stage 3, BUMP, scaled by c3.x), a specular highlight of colour c31.rgb
// and power c31.w, masked by the specular map (stage 4, SPEC); the eye in
// c4. In a pass of local lights the bent normal takes their light and the
// highlight (then in the pass light's colour) is weighted by their reach.
#include "pixel_common.glsl"

in vec3 vNormal;
in vec3 vWorld;

void PS()
{
    vec4 color = Diffuse();
    vec3 normal = normalize(vNormal);
#ifdef BUMP
    vec3 bent = texture(s3, vUV0).xyz * 2.0 - 1.0;
    normal = normalize(normal + bent * pc[3].x);
#endif
    vec3 toEye = normalize(pc[4].xyz - vWorld);
    float highlight = pow(max(dot(reflect(-toEye, normal), toEye), 0.0), max(pc[31].w, 1.0));
    vec3 specular = pc[31].rgb * highlight;
#ifdef SPEC
    specular *= texture(s4, vUV0).rgb;
#endif
#ifdef LOCAL_LIGHTS
    color.rgb *= LocalLights(normal);
    color.rgb += specular * LocalWeight(normal);
    oColor = Shade(color);
#else
    color.rgb += specular;
    oColor = Finish(color);
#endif
}
