#pragma once
// The set-ups of the game's own render operations: flat (2D) steps of the
// main context, drawn after the scene; their owners register them.
//
//     xRender::eOperationDescription layer("gui_video", &xRender::ePlainOperation::Make<layer>,
//                                          &Game::Setup2DOperation);
namespace xRender {
class eOperationDescription;
}

namespace Game {

// A flat operation.
void Setup2DOperation(xRender::eOperationDescription* description);
// A flat operation that the haze leaves alone.
void Setup2DHazeOffOperation(xRender::eOperationDescription* description);

}  // namespace Game
