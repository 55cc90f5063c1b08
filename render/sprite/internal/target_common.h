#pragma once
// Internal: the end of the shared render target, hooked to the device's
// shut-down.
#include "render/render_api.h"

namespace xRender::xInternal {

// Lets go of the target eTarget::Common made, when the device goes for
// good (final); a reset leaves it to the target's own handlers.
RENDER_API void ReleaseCommonTarget(bool final);

}  // namespace xRender::xInternal
