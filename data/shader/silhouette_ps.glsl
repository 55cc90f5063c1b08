// The flat colour of the silhouette and highlight layers (c2). TEXTURED:
// the alpha is the colour's times stage 0's, for the alpha test against
// the texture's outline. HAZE: faded into the haze colour (c11) over the
// haze's distances (vertex c4: 1 / (end - start), end).
#ifdef TEXTURED
in vec2 vUV0;
#endif

void PS()
{
    vec4 color = pc[2];
#ifdef TEXTURED
    color.a *= texture(s0, vUV0).a;
#endif
#ifdef HAZE
    float distance = 1.0 / gl_FragCoord.w;
    float clear = clamp((vc[4].y - distance) * vc[4].x, 0.0, 1.0);
    color.rgb = mix(pc[11].rgb, color.rgb, clear);
#endif
    oColor = color;
}
