#pragma once
// The water module's own state, defined with the library's other state.
#include "render/render_api.h"

namespace xRender {
class eTarget;
}

namespace xRender::xInternal::xWaterState {

// The reflection target, one reference; null unless the reflection is "real".
RENDER_API extern eTarget* target;
// The "bump" parameter of the water options.
RENDER_API extern bool bump;

}  // namespace xRender::xInternal::xWaterState
