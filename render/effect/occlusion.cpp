// The frame's read-back of the occlusion queries.
#include "render/effect/occlusion.h"

namespace xRender::xOcclusion {

void Checkup()
{
    // No detector has issued a query: nothing to read.
}

}  // namespace xRender::xOcclusion
