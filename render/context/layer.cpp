// Layers: their queue drawn and cleared.
#include "render/context/layer.h"

#include "render/context/internal/render_queues.h"
#include "render/context/render_queue.h"

namespace xRender {

eLayer::eLayer(eLayerDescription& description)
    : description_(description), queue_(&xInternal::renderQueues.Queue(eLayerId(&description)))
{
}

bool eLayer::NeedRender() const { return !queue_->empty(); }

void eLayer::Process()
{
    if (NeedRender())
        DrawLayer(Id());
}

void eLayer::Clear()
{
    if (!queue_->empty())
        ClearLayer(Id());
}

}  // namespace xRender
