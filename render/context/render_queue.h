#pragma once
// The queues of primitives inserted while no render context is current:
// one per layer id, owning its primitives until it is drawn or cleared.
// Drawing one draws it as a bare layer of its id would (the material run,
// culling and haze of each primitive), without the kind's own state.
//
//     primitive->Insert();                     // no context pushed
//     xRender::DrawLayer(xRender::L_OPAQUE);   // drawn and deleted
#include <vector>

#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender {

class ePrimitive;

// The primitives waiting for the layer, in insertion order.
RENDER_API const std::vector<ePrimitive*>& LayerQueue(const eLayerId& layer);
// Draws the layer's queue on the device in force, then deletes it, also
// when a hook reports an error.
RENDER_API void DrawLayer(const eLayerId& layer);
// Deletes the layer's queued primitives without drawing them.
RENDER_API void ClearLayer(const eLayerId& layer);
// Deletes every queued primitive without drawing it.
RENDER_API void ClearLayers();

}  // namespace xRender
