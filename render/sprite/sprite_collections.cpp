// Drawing the sprite collections.
#include "render/sprite/sprite_collections.h"

#include "render/sprite/sprite_batch.h"

namespace xRender::xSprite {

void CollectionsPaint()
{
    // No sprite is collected; the frame's batches are drawn.
    BatchingPaint();
}

}  // namespace xRender::xSprite
