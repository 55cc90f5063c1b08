// The GUI's two steps of the main render context.
#include "game/guikit/binding/guikit_render_cache_ops.h"

#include "game/guikit/binding/guikit_render_cache.h"

namespace xRender {
namespace {

// Puts two steps into the render context and forwards both to whichever render cache is current:
// the operation has it process its layers, and the layer passes itself to the cache to be drawn.
// With no current cache, either step does nothing.
eOperationDescription guiCache("sprite.gui_cache", [] { return static_cast<eOperation*>(new GuiRenderCache); });
eLayerDescription guiBatching("sprite.gui_batching", &eLayer::Make<GuiRenderCacheLayer, guiBatching>,
                              &eLayer2d::SetupDesc);

}  // namespace

eOperationDescription& GuiRenderCache::IR_Info() const { return guiCache; }

void GuiRenderCache::Process()
{
    if (Game::RenderCache* cache = Game::RenderCache::Current())
        cache->ProcessLayers();
}

eOperationDescription& GuiRenderCacheLayer::IR_Info() const { return guiBatching; }

void GuiRenderCacheLayer::Render()
{
    if (Game::RenderCache* cache = Game::RenderCache::Current())
        cache->Render(*this);
}

}  // namespace xRender

namespace Game {

// Built from the address of the same description object that the layer's IR_Info returns.
xRender::eLayerId GuiBatchingLayerId() { return xRender::eLayerId(&xRender::guiBatching); }

}  // namespace Game
