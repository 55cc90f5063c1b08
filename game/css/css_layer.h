#pragma once
// The cut scenes' step of the main render context, the last of all
// (render operation "pp_css_layer"): a flat layer that draws what the
// screen fader queues on it over the default target. Its device resources
// are the fader's veil.
//
//     veil->Draw(Game::CSSLayerId(), world, nullptr, 0);   // drawn with the frame's last step
#include "game/game_api.h"
#include "render/context/layer_space.h"

namespace Game {

class GAME_API Op_CSSRenderLayer : public xRender::eLayer2d {
public:
    using xRender::eLayer2d::eLayer2d;

    // Makes the veil, releasing any earlier one.
    void DeviceFound() override;
    // Releases the veil and clears its pointer.
    void DeviceLost() override;
    // The current context's default target (forced), then the queue.
    void Render() override;
};

// The layer id of "pp_css_layer".
GAME_API xRender::eLayerId CSSLayerId();

}  // namespace Game
