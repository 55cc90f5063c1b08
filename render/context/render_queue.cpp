// The layer queues: inserting, drawing and clearing.
#include "render/context/render_queue.h"

#include "render/context/internal/render_queues.h"
#include "render/material/material.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"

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

namespace {

D3DCULL CullMode(uint32_t flags)
{
    if (flags & ePrimitive::CULL_CCW)
        return D3DCULL_CCW;
    if (flags & ePrimitive::CULL_CW)
        return D3DCULL_CW;
    return D3DCULL_NONE;
}

}  // namespace

const std::vector<ePrimitive*>& LayerQueue(const eLayerId& layer) { return xInternal::renderQueues.Queue(layer); }

void DrawLayer(const eLayerId& layer)
{
    // Taken out first: a material's hooks may insert into other layers.
    // Deleted at the end even when a hook reports an error.
    struct eTaken {
        std::vector<ePrimitive*> list;
        ~eTaken()
        {
            for (ePrimitive* primitive : list)
                delete primitive;
        }
    } taken;
    taken.list.swap(xInternal::renderQueues.Queue(layer));
    const std::vector<ePrimitive*>& queue = taken.list;
    xMaterial::eMaterial* material = nullptr;
    uint32_t params = 0;
    for (ePrimitive* primitive : queue) {
        xMaterial::eMaterial* next = primitive->GetMaterial();
        if (material != nullptr && (next != material || primitive->params != params))
            material->RenderEnd(params);
        if (next != nullptr && (next != material || primitive->params != params))
            next->RenderBegin(primitive->params);
        material = next;
        params = primitive->params;
        dev->SetRenderState(D3DRS_CULLMODE, CullMode(primitive->flags));
        primitive->Execute();
    }
    if (material != nullptr)
        material->RenderEnd(params);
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
