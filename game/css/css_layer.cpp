// The cut scenes' step of the main render context, the last of all: the
// screen fader and the cut-scene frame. Until the fader fills it it draws
// nothing.
#include "game/utility/utility_render_operation.h"
#include "render/context/operation.h"

namespace Game {
namespace {

xRender::eOperationDescription cssLayer("pp_css_layer", &xRender::ePlainOperation::Make<cssLayer>,
                                        &Game::Setup2DOperation);

}  // namespace
}  // namespace Game
