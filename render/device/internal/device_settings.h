#pragma once
// The settings the device wrapper reads at each use.
#include "base/set.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// "r_stateOptimize" (true): states wait in the cache and reach the device
// at the next draw, only where they changed.
RENDER_LOCAL extern xSet::eSet<bool> stateOptimize;
// Its value, read in line: the draws ask at every primitive.
inline bool StateCaching() { return stateOptimize.Value(); }
// "r_useDepthBias" (false) and "r_scaleBias" (1.0): SetDepthBias.
RENDER_LOCAL extern xSet::eSet<bool> useDepthBias;
RENDER_LOCAL extern xSet::eSet<float> scaleBias;
// "r_mipbias" (0.0): the mip-map bias of sampler stages 0 to 2.
RENDER_LOCAL extern xSet::eSet<float> mipBias;
// "r_backBufferCount" (1): back buffers of a mode, clamped by the screen.
RENDER_LOCAL extern xSet::eSet<int> backBufferCount;

// Applies "r_mipbias" on sampler stages 0 to 2 through the cache.
RENDER_LOCAL void ApplyMipBias();

}  // namespace xRender::xInternal
