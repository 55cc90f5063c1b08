#pragma once
// The factories of the library's console commands, whose classes live
// with their subjects; library.cpp registers them in order.
#include "render/render_api.h"

namespace xScript {
class eAtom;
}

namespace xRender::xInternal {

// "r_storeTextRenderSurfaces": the text render buffers stored as images.
RENDER_LOCAL xScript::eAtom* MakeStoreTextRenderSurfaces();
// "r_memoryDiscard": the device evicts its managed resources.
RENDER_LOCAL xScript::eAtom* MakeMemoryDiscard();
// "r_reset": the next GetReady resets the device.
RENDER_LOCAL xScript::eAtom* MakeReset();

}  // namespace xRender::xInternal
