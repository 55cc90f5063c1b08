// The diffuse texture times the vertex colour.
#include "pixel_common.glsl"

void PS() { oColor = Finish(Diffuse()); }
