// The diffuse texture times the vertex colour, lit by the pass's local
// lights and fogged as the world is (pixel_common.glsl).
#include "pixel_common.glsl"

void PS() { oColor = FinishLit(Textured(FirstTint()), Textured(LocalTint())); }
