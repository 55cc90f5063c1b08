// Layers: their queue drawn and cleared.
#include "render/context/layer.h"

#include "render/context/render_queue.h"

namespace xRender {

bool eLayer::NeedRender() const { return !LayerQueue(Id()).empty(); }

void eLayer::Process()
{
    if (NeedRender())
        DrawLayer(Id());
}

void eLayer::Clear() { ClearLayer(Id()); }

}  // namespace xRender
