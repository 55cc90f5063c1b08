// The plain passes over the full-screen quad: the quad's vertex shader, a
// copy of stage 0 and a downscale that averages four taps half a texel
// (c3.xy) around each pixel. Built with VERTEX for the vertex stage.
#ifdef VERTEX
#include "postprocess/quad_vertex.glsl"

void QuadVS() { QuadVertex(); }
#else
in vec2 vUV;

void CopyPS() { oColor = texture(s0, vUV); }

void DownscalePS()
{
    vec2 d = pc[3].xy;
    oColor = 0.25 * (texture(s0, vUV + vec2(-d.x, -d.y)) + texture(s0, vUV + vec2(d.x, -d.y)) +
                     texture(s0, vUV + vec2(-d.x, d.y)) + texture(s0, vUV + vec2(d.x, d.y)));
}
#endif
