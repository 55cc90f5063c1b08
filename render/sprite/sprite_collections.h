#pragma once
// Sprite collections: sprites of one material gathered over a frame and
// drawn as one batch once the scene has painted its entities.
//
//     ... the scene paints its entities ...
//     xRender::xSprite::CollectionsPaint();   // every collection, once a frame
//
// No sprite is collected yet; the collections' paint draws the frame's
// sprite batches (sprite_batch.h).
#include "render/render_api.h"

namespace xRender::xSprite {

// Draws every collection gathered this frame, and the batches.
RENDER_API void CollectionsPaint();

}  // namespace xRender::xSprite
