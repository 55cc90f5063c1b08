// Drawing the sprite collections.
#include "render/sprite_collections.h"

namespace xRender::xSprite {

void CollectionsPaint()
{
    // No sprite is collected: nothing to draw.
}

}  // namespace xRender::xSprite
