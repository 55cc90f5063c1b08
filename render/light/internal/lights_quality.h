#pragma once
// How many local lights an object may take, as the "lights_quality" option
// sets it: -1 all, 0 none, else at most that many.
#include "render/render_api.h"

namespace xRender::xInternal {

RENDER_LOCAL extern int lightsQuality;

}  // namespace xRender::xInternal
