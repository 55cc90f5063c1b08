// The video picture's quad: corners given in pixels of the render target
// (vc[0].xy: 2 / width, 2 / height), passed to clip space as they are.
out vec2 vUV0;

void main()
{
    gl_Position = vec4(iPosition.x * vc[0].x - 1.0, 1.0 - iPosition.y * vc[0].y, iPosition.z, 1.0);
    vUV0 = iTexCoord0.xy;
}
