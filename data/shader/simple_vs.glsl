// The vertex shader of the materials: placement, camera, vertex colour and
// up to two texture-coordinate sets.
#include "vertex_common.glsl"

out vec4 vColor;
out vec2 vUV0;
out vec2 vUV1;

void VS()
{
    gl_Position = ScreenPosition(WorldPosition(iPosition.xyz));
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
}
