// The water's vertex shader: the surface's texture coordinates, the world
// position and normal for the reflection and the light, and where the
// animated bumps are sampled (the phase of the period in c21.x); the
// shadow received, the world's fog and the local lights as every material's.
#include "vertex_common.glsl"
#include "world_fog_vs.glsl"
#include "local_lights_vs.glsl"

out vec4 vColor;
out vec2 vUV0;
out vec2 vUV1;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vBump;

void VS()
{
    vec4 world = WorldPosition(iPosition.xyz);
    gl_Position = ScreenPosition(world);
    ShadowProject(world);
    vWorld = world.xyz;
    vNormal = vec3(dot(iNormal, vc[13].xyz), dot(iNormal, vc[14].xyz), dot(iNormal, vc[15].xyz));
    FogOutputs(world);
    LightOutputs(world, vNormal);
    vColor = vec4(1.0);
#if TEXCOORDS > 0
    vUV0 = TransformedUV(iTexCoord0.xy);
#else
    vUV0 = world.xy / 64.0;
#endif
    vUV1 = vUV0;
    vBump = vec3(vUV0, vc[21].x);
}
