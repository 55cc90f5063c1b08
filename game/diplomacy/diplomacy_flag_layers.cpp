// The flags' two steps of the main render context, before the halos: the
// first under the second. Until the flag views fill them they draw nothing.
#include "game/utility/utility_render_operation.h"
#include "render/context/operation.h"

namespace Game {
namespace {

xRender::eOperationDescription flagLayerFirst("vhFlagLayerFirst", &xRender::ePlainOperation::Make<flagLayerFirst>,
                                              &Game::Setup2DOperation);
xRender::eOperationDescription flagLayerSecond("vhFlagLayerSecond", &xRender::ePlainOperation::Make<flagLayerSecond>,
                                               &Game::Setup2DOperation);

}  // namespace
}  // namespace Game
