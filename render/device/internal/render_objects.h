#pragma once
// The render-object list and the device-found flag, defined with the
// library's state.
#include <vector>

#include "render/render_api.h"

namespace xRender {
class RenderObject;
}

namespace xRender::xInternal {

// Every render object, in creation order.
RENDER_LOCAL extern std::vector<RenderObject*> renderObjects;
// True when the library loads; false between RenderObject_DeviceLost and
// RenderObject_DeviceFound.
RENDER_LOCAL extern bool renderObjectsDeviceFound;

}  // namespace xRender::xInternal
