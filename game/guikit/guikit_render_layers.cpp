// The GUI's two steps of the main render context: the cache of the frame's
// GUI quads first, their batches drawn last. Until the GUI's render binding
// fills them they draw nothing.
#include "game/utility/utility_render_operation.h"
#include "render/context/operation.h"

namespace GUI {
namespace {

xRender::eOperationDescription guiCache("sprite.gui_cache", &xRender::ePlainOperation::Make<guiCache>,
                                        &Game::Setup2DHazeOffOperation);
xRender::eOperationDescription guiBatching("sprite.gui_batching", &xRender::ePlainOperation::Make<guiBatching>,
                                           &Game::Setup2DHazeOffOperation);

}  // namespace
}  // namespace GUI
