// The vertex shader of the materials: placement (or the skin's bone
// slots), camera, vertex colour and up to two texture-coordinate sets; for
// the pixel shader also the world's fog, in a pass of local lights the
// world position and normal, and for a cube environment (REFLECTION_CUBE)
// the eye's ray (from c6) turned about the normal, in the world's axes.
#include "vertex_common.glsl"
#include "placement_vs.glsl"
#include "local_lights_vs.glsl"
#include "world_fog_vs.glsl"

out vec4 vColor;
out vec2 vUV0;
out vec2 vUV1;
#ifdef REFLECTION_CUBE
out vec3 vReflect;
#endif

void VS()
{
#if defined(SKIN_2B) || defined(SKIN_3B)
    vec4 world = PlacedPosition(iPosition.xyz);
#else
    vec4 world = WorldPosition(iPosition.xyz);
#endif
    gl_Position = ScreenPosition(world);
    ShadowProject(world);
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
#if TEXCOORDS > 1
    vUV1 = iTexCoord1.xy;
#else
    vUV1 = vUV0;
#endif
    FogOutputs(world);
#ifdef NO_NORMAL
    vec3 normal = vec3(0.0, 0.0, 1.0);
#else
    vec3 normal = PlacedNormal(iNormal);
#endif
    LightOutputs(world, normal);
#ifdef REFLECTION_CUBE
    float length2 = dot(normal, normal);
    vReflect = reflect(world.xyz - vc[6].xyz, length2 > 1e-12 ? normal * inversesqrt(length2) : vec3(0.0, 0.0, 1.0));
#endif
}
