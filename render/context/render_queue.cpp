// The queues outside a context: inserting, drawing and clearing.
#include "render/context/render_queue.h"

#include "render/context/internal/render_queues.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"

namespace xRender {

namespace xInternal {

void eRenderQueues::Clear()
{
    for (auto& [layer, queue] : queues_) {
        for (ePrimitive* primitive : queue)
            delete primitive;
        queue.clear();
    }
}

}  // namespace xInternal

const std::vector<ePrimitive*>& LayerQueue(const eLayerId& layer) { return xInternal::renderQueues.Queue(layer); }

void DrawLayer(const eLayerId& id)
{
    // Taken out first: a material's hooks may insert into other queues.
    // The layer deletes them when it goes, even after an error.
    std::vector<ePrimitive*> taken;
    taken.swap(xInternal::renderQueues.Queue(id));
    eLayer layer(*id.operator->());
    for (ePrimitive* primitive : taken)
        layer.Insert(primitive);
    layer.Render();
}

void ClearLayer(const eLayerId& layer)
{
    std::vector<ePrimitive*> taken;
    taken.swap(xInternal::renderQueues.Queue(layer));
    for (ePrimitive* primitive : taken)
        delete primitive;
}

void ClearLayers() { xInternal::renderQueues.Clear(); }

}  // namespace xRender
