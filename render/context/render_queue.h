#pragma once
// The render queues: one per layer, owning the primitives inserted into
// it until it is drawn or cleared. Drawing a layer runs its primitives in
// the order they came, beginning the material's state again whenever the
// material or the render flags change.
//
//     primitive->Insert();
//     xRender::DrawLayer(xRender::L_OPAQUE);   // drawn and deleted
#include <vector>

#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender {

class ePrimitive;

// The primitives waiting in the layer, in insertion order.
RENDER_API const std::vector<ePrimitive*>& LayerQueue(const eLayerId& layer);
// Draws the layer's queue on the device in force, then empties it.
RENDER_API void DrawLayer(const eLayerId& layer);
// Deletes the layer's queued primitives without drawing them.
RENDER_API void ClearLayer(const eLayerId& layer);
// Deletes every queued primitive without drawing it.
RENDER_API void ClearLayers();

}  // namespace xRender
