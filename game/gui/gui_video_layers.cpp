// The videos' steps of the main render context: a full-screen video before
// the debug layer, a video inside a window after the GUI. Until the video
// controls fill them they draw nothing.
#include "game/utility/utility_render_operation.h"
#include "render/context/operation.h"

namespace Game::Ui {
namespace {

xRender::eOperationDescription fullscreenVideo("fullscreen_video", &xRender::ePlainOperation::Make<fullscreenVideo>,
                                               &Game::Setup2DOperation);
xRender::eOperationDescription guiVideo("gui_video", &xRender::ePlainOperation::Make<guiVideo>,
                                        &Game::Setup2DOperation);

}  // namespace
}  // namespace Game::Ui
