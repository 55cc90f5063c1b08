// A shadow receiver's vertex part: the world position carried into the
// shadow map's texture space by the receiver matrix (c88-c91, transposed
// rows), divided only per pixel.
#ifdef SHADOW
out vec4 vShadow;

void ShadowProject(vec4 world)
{
    vShadow = vec4(dot(world, vc[88]), dot(world, vc[89]), dot(world, vc[90]), dot(world, vc[91]));
}
#else
void ShadowProject(vec4 world) {}
#endif
