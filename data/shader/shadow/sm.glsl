// The shadow map's casters, drawn from the main light: the ground map takes
// white where a caster stands, the cross maps the depth in the map. VS and
// PS are the entry points; FUNCTION names the one being built.
#define SM_STAGE_VS 1
#define SM_STAGE_PS 2
#define SM_PASTE(a, b) a##b
#define SM_STAGE(f) SM_PASTE(SM_STAGE_, f)

#if SM_STAGE(FUNCTION) == SM_STAGE_VS
#include "vertex_common.glsl"

out vec2 vUV0;
out float vDepth;

void VS()
{
    vec4 world = WorldPosition(iPosition.xyz);
#ifdef CROSS
    // Pushed back along the map's depth by the texel length (c88-c91).
    world = vec4(dot(world, vc[88]), dot(world, vc[89]), dot(world, vc[90]), dot(world, vc[91]));
    world /= world.w;
#endif
    gl_Position = ScreenPosition(world);
    vDepth = gl_Position.z / gl_Position.w;
#ifdef OPAQUE
    vUV0 = vec2(0.0);
#else
    vUV0 = TransformedUV(iTexCoord0.xy);
#endif
}

#else

in vec2 vUV0;
in float vDepth;

void PS()
{
#ifdef OPAQUE
    float alpha = 1.0;
#else
    float alpha = texture(s0, vUV0).a;
#endif
#ifdef CROSS
    oColor = vec4(vDepth, vDepth, vDepth, alpha);
#else
    oColor = vec4(1.0, 1.0, 1.0, alpha);
#endif
}

#endif
