// A video picture's colour from its planes: luma on stage 0 (red), the two
// chroma planes on stage 1 (U red, V green), each read as 0..1. With
// COLOR_TABLE each channel is then looked up in the 256 x 1 table on
// stage 2, the channel's value as the coordinate.
in vec2 vUV0;

void main()
{
    float y = texture(s0, vUV0).r;
    vec2 chroma = texture(s1, vUV0).rg;
    float u = chroma.x;
    float v = chroma.y;
    vec3 rgb = vec3(1.164 * y + 1.596 * v - 0.8742,
                    1.164 * y - 0.3917 * u - 0.8129 * v + 0.5316,
                    1.164 * y + 2.017 * u - 1.0855);
#ifdef COLOR_TABLE
    rgb = vec3(texture(s2, vec2(rgb.r, 0.5)).r, texture(s2, vec2(rgb.g, 0.5)).g, texture(s2, vec2(rgb.b, 0.5)).b);
#endif
    oColor = vec4(rgb, 1.0);
}
