// The shadow map's casters, drawn from the main light: the ground map takes
// white where a caster stands, the cross maps the depth in the map. VS and
// PS are the entry points; FUNCTION names the one being built. Vertices
// are placed by their geometry type (placement_vs.glsl).
#define SM_STAGE_VS 1
#define SM_STAGE_PS 2
#define SM_PASTE(a, b) a##b
#define SM_STAGE(f) SM_PASTE(SM_STAGE_, f)

#if SM_STAGE(FUNCTION) == SM_STAGE_VS
#include "vertex_common.glsl"
#include "placement_vs.glsl"

out vec2 vUV0;

void VS()
{
    vec4 world = PlacedPosition(iPosition.xyz);
    gl_Position = ScreenPosition(world);
    float offset = 0.0;
#ifdef CROSS
    // Pushed back along the map's depth by the texel length (c88-c91).
    vec4 pushed = vec4(dot(world, vc[88]), dot(world, vc[89]), dot(world, vc[90]), dot(world, vc[91]));
    vec4 back = ScreenPosition(pushed / pushed.w);
    offset = back.z / back.w - gl_Position.z / gl_Position.w;
#endif
    // Depth stays the light's own, 0 to 1 over the depth range: the warp of
    // the map's plane divides by a w of its own, which would bend it out of
    // that range and clip casters. The receivers read it the same way.
    gl_Position.z = (gl_Position.z + offset) * gl_Position.w;
#ifdef OPAQUE
    vUV0 = vec2(0.0);
#else
    vUV0 = TransformedUV(iTexCoord0.xy);
#endif
}

#else

in vec2 vUV0;

void PS()
{
#ifdef OPAQUE
    float alpha = 1.0;
#else
    float alpha = texture(s0, vUV0).a;
#endif
#ifdef CROSS
    // The depth the pixel lands at, as the receivers compute theirs.
    oColor = vec4(gl_FragCoord.zzz, alpha);
#else
    oColor = vec4(1.0, 1.0, 1.0, alpha);
#endif
}

#endif
