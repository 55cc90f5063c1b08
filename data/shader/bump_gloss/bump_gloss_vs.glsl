// The bump material's vertex shader: the simple one's outputs, the normal
// and the world position for the per-pixel light, and the world's fog.
#include "vertex_common.glsl"
#include "world_fog_vs.glsl"
#include "local_lights_vs.glsl"

out vec4 vColor;
out vec2 vUV0;
out vec2 vUV1;
out vec3 vNormal;
out vec3 vWorld;

void VS()
{
    vec4 world = WorldPosition(iPosition.xyz);
    gl_Position = ScreenPosition(world);
    ShadowProject(world);
    vWorld = world.xyz;
    vNormal = vec3(dot(iNormal, vc[13].xyz), dot(iNormal, vc[14].xyz), dot(iNormal, vc[15].xyz));
    FogOutputs(world);
    LightOutputs(world, vNormal);
#ifdef VCOLOR
    vColor = iColor0;
#else
    vColor = vec4(1.0);
#endif
#if TEXCOORDS > 0
    vUV0 = TransformedUV(iTexCoord0.xy);
#else
    vUV0 = vec2(0.0);
#endif
    vUV1 = vUV0;
}
