// The glow: the glowing surfaces shrunk (DownscalePS, four taps half a
// texel apart in c3.xy), thickened (ThickenPS, the brightest of five taps)
// and added over the scene scaled by the intensity in c1 (PS).
in vec2 vUV;

void DownscalePS()
{
    vec2 d = pc[3].xy;
    oColor = 0.25 * (texture(s0, vUV + vec2(-d.x, -d.y)) + texture(s0, vUV + vec2(d.x, -d.y)) +
                     texture(s0, vUV + vec2(-d.x, d.y)) + texture(s0, vUV + vec2(d.x, d.y)));
}

void ThickenPS()
{
    vec2 d = pc[3].xy * 2.0;
    vec4 c = texture(s0, vUV);
    c = max(c, texture(s0, vUV + vec2(d.x, 0.0)));
    c = max(c, texture(s0, vUV - vec2(d.x, 0.0)));
    c = max(c, texture(s0, vUV + vec2(0.0, d.y)));
    c = max(c, texture(s0, vUV - vec2(0.0, d.y)));
    oColor = c;
}

void PS() { oColor = texture(s0, vUV) * pc[1].x; }
