// The occlusion queries' boxes: the unit cube placed by c13-c15 and seen by
// the layer's camera (c9-c12), in the colour of pixel c2. VS and PS are the
// entry points; FUNCTION names the one being built.
#define OC_STAGE_VS 1
#define OC_STAGE_PS 2
#define OC_PASTE(a, b) a##b
#define OC_STAGE(f) OC_PASTE(OC_STAGE_, f)

#if OC_STAGE(FUNCTION) == OC_STAGE_VS
#include "vertex_common.glsl"

void VS() { gl_Position = ScreenPosition(WorldPosition(iPosition.xyz)); }

#else

void PS() { oColor = pc[2]; }

#endif
