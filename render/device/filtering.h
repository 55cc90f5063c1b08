#pragma once
// Texture filtering of a sampler stage, from the player's filtering
// choices (the video options' derived filters and anisotropy): every
// material, sprite and pass that samples sets its stage through
// SetFiltering.
//
//     xRender::SetFiltering(0, material->Filtering());
#include "render/render_api.h"

namespace xRender {

// Filtered (and the shadow mode clear): linear magnification, the
// options' minifying and mip filters and anisotropy. Otherwise point
// sampling, with a point mip filter while "r_shadowMIP" is on and none
// when it is off.
RENDER_API void SetFiltering(int stage, bool filtered);

}  // namespace xRender
