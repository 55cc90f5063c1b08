#pragma once
// The render kinds of the flows' sprites, taken at start-up: one sorting
// stripe kind per blend mode, and one sprite batch kind shared by every
// sprite shape, so that all their particles batch together.
//
//     xRender::AddSortingStripe(batch, item, point);   // batch->stripe = TST_SPRITE[BLEND]
#include <cstdint>

#include "flowfx/flowfx_api.h"

// The sorting-stripe kind of each blend mode: NONE, TEST_EQUAL, TEST, BLEND,
// ADD, SUB, MOD2X.
FLOWFX_API extern int32_t TST_SPRITE[7];

namespace xParticleFlow {

// The batch kind of the sprite shapes.
FLOWFX_API int32_t SpriteBatchKind();

}  // namespace xParticleFlow
