// A separable Gaussian blur of stage 0, nine taps a texel apart (a texel
// is twice the half texel in c3.xy) across or down. Built with VERTEX for
// the vertex stage.
#ifdef VERTEX
#include "postprocess/quad_vertex.glsl"

void VS() { QuadVertex(); }
#else
in vec2 vUV;

vec4 Blur(vec2 step)
{
    const float weight[5] = float[5](0.2270270, 0.1945946, 0.1216216, 0.0540541, 0.0162162);
    vec4 sum = texture(s0, vUV) * weight[0];
    for (int i = 1; i < 5; ++i) {
        sum += texture(s0, vUV + step * float(i)) * weight[i];
        sum += texture(s0, vUV - step * float(i)) * weight[i];
    }
    return sum;
}

void PS_Horiz() { oColor = Blur(vec2(pc[3].x * 2.0, 0.0)); }

void PS_Vert() { oColor = Blur(vec2(0.0, pc[3].y * 2.0)); }
#endif
