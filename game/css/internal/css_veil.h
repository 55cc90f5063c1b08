#pragma once
// The cut-scene layer's veil: one 2 x 2 opaque black sprite, blended by its
// visibility, made and released with the layer's device resources and
// drawn by the screen fader. Null while the resources are not made.
#include "game/game_api.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game::Internal {

GAME_LOCAL xRender::xSprite::eSprite* Veil();

}  // namespace Game::Internal
