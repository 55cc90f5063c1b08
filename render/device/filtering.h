#pragma once
// Texture filtering of a sampler stage, from the player's filtering
// choices: the video options keep the derived filters here, and every
// material, sprite and pass that samples sets its stage through
// SetFiltering.
//
//     xRender::filtering_options.mipFilter = D3DTEXF_LINEAR;   // "trilinear"
//     xRender::SetFiltering(0, material->Filtering());
#include <cstdint>

#include "platform/render_types.h"
#include "render/render_api.h"

namespace xRender {

struct eFilteringOptions {
    // D3DTEXF_ANISOTROPIC with anisotropy on, else D3DTEXF_LINEAR.
    uint32_t minFilter = D3DTEXF_LINEAR;
    // D3DTEXF_LINEAR for trilinear filtering, else D3DTEXF_POINT.
    uint32_t mipFilter = D3DTEXF_POINT;
    // The anisotropy degree; 1 or less is off.
    uint32_t anisotropy = 1;
};

RENDER_API extern eFilteringOptions filtering_options;

// Filtered (and the shadow mode clear): linear magnification, the
// options' minifying and mip filters and anisotropy. Otherwise point
// sampling, with a point mip filter while "r_shadowMIP" is on and none
// when it is off.
RENDER_API void SetFiltering(int stage, bool filtered);

}  // namespace xRender
