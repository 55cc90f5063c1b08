// The refraction: the kept scene (stage 1) read at the pixel moved by the
// offsets the refracting surfaces wrote (stage 0: red and green 128 mean
// no offset), scaled by c1.x; the offsets' alpha passes the alpha test
// only where a surface refracts. Built with VERTEX for the vertex stage.
#ifdef VERTEX
#include "postprocess/quad_vertex.glsl"

void VS() { QuadVertex(); }
#else
in vec2 vUV;

void PS()
{
    vec4 offset = texture(s0, vUV);
    vec2 shift = (offset.rg - vec2(128.0 / 255.0)) * 2.0 * pc[1].x;
    oColor = vec4(texture(s1, vUV + shift).rgb, offset.a);
}
#endif
