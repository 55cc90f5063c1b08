#pragma once
// The flags' two steps of the main render context, before the halos
// ("vhFlagLayerFirst", "vhFlagLayerSecond"): flat layers of the flag
// painter's icons, depth-tested without writing depth. The first draws
// each icon where the scene leaves it seen and hands a copy, tinted with
// the hidden-alpha colour, to the second, which draws where the depth test
// fails (scene geometry in front).
//
//     batch = new FlagViewRender(sprite, Game::Flags::FlagLayerFirst());
#include "game/game_api.h"
#include "render/context/layer_space.h"

namespace Game::Flags {

class GAME_API FlagLayer : public xRender::eLayer2d {
public:
    using xRender::eLayer2d::eLayer2d;
    // The first layer also queues a tinted copy in the second.
    void Insert(xRender::ePrimitive* primitive) override;
    // Flat, but tested against the scene's depth: the first draws where
    // its icons are nearer, the second where the scene hides them.
    void RenderBefore() override;
};

GAME_API xRender::eLayerId FlagLayerFirst();
GAME_API xRender::eLayerId FlagLayerSecond();

}  // namespace Game::Flags
