#pragma once
// The setting that allows the boundary haze at all.
#include "base/set.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// "r_hazeBoundary" (true): EnableBoundary(true) turns the boundary haze on
// only while this is on.
RENDER_LOCAL extern xSet::eSet<bool> hazeBoundary;

}  // namespace xRender::xInternal
