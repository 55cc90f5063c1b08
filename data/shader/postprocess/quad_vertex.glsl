// The full-screen quad's vertex: the position as it is and the texture
// coordinate scaled and offset by c4 (u by x and y, v by z and w).
out vec2 vUV;

void QuadVertex()
{
    gl_Position = vec4(iPosition.xyz, 1.0);
    vUV = vec2(iTexCoord0.x * vc[4].x + vc[4].y, iTexCoord0.y * vc[4].z + vc[4].w);
}
