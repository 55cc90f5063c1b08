#pragma once
// The setting of unfiltered sampling.
#include "base/set.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// "r_shadowMIP" (true): unfiltered stages keep a point mip filter.
RENDER_LOCAL extern xSet::eSet<bool> shadowMIP;

}  // namespace xRender::xInternal
