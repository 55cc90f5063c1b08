#pragma once
// The two steps of the render context that draw the GUI: "sprite.gui_cache"
// turns the current render cache's batches into primitives, and the 2D
// layer "sprite.gui_batching" draws them with their scissor rectangles.
// Neither keeps state of its own.
//
//     context.Add(xRender::eOperationId("sprite.gui_cache"), first);
//     context.Add(xRender::eOperationId("sprite.gui_batching"), xRender::OP_NONE);
#include "game/game_api.h"
#include "render/context/layer_space.h"
#include "render/context/operation.h"

namespace xRender {

class GAME_API GuiRenderCache : public eOperation {
public:
    eOperationDescription& IR_Info() const override;
    // ProcessLayers of the current cache.
    void Process() override;
};

class GAME_API GuiRenderCacheLayer : public eLayer2d {
public:
    using eLayer2d::eLayer2d;
    eOperationDescription& IR_Info() const override;
    // Render of the current cache with this layer.
    void Render() override;
};

}  // namespace xRender

namespace Game {

// The layer the cache's primitives go to.
GAME_API xRender::eLayerId GuiBatchingLayerId();

}  // namespace Game
