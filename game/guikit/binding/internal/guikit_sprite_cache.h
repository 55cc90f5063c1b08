#pragma once
// The sprite cache's own entry for textures made from pixels.
#include "base/string.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game::Internal {

// Sets the name's pair to (sprite, null); a displaced pair is released.
void SetGUISprites(const string& name, xRender::xSprite::eSprite* sprite);

}  // namespace Game::Internal
