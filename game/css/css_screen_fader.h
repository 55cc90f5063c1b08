#pragma once
// The screen fader (scene extender "screen_fader"): a black veil over the
// whole picture. A fade-in makes it appear (alpha 0 to 1), a fade-out makes
// it go (1 to 0); each application quant (13065) moves alpha by the quant's
// length over the fade's duration, and the quant that finds alpha outside
// 0...1 leaves the fader idle with alpha 0. Painting draws the veil on the
// cut-scene layer with the opacity alpha x 255.
//
//     if (Game::ScreenFader* fader = Game::ScreenFader::Get()) fader->FadeOut(1.0f);
//     fader->IsFading();      // true until a quant finds alpha below 0
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API ScreenFader : public xScene::eExtender {
public:
    ~ScreenFader() override;
    // Subscribes to 13065.
    void Init() override;

    // alpha 0, growing over duration seconds.
    void FadeIn(float duration) { Start(0.0f, duration, 1); }
    // alpha 1, shrinking over duration seconds.
    void FadeOut(float duration) { Start(1.0f, duration, -1); }
    bool IsFading() const { return direction_ != 0; }
    float Alpha() const { return alpha_; }
    // The veil's opacity for the alpha: alpha x 255 clamped to 0...255,
    // truncated.
    static uint8_t Opacity(float alpha);

    // 13065: one step by eQuantImpl::delta.
    void HandleEvent(eEvent& event) override;
    // The veil at its opacity on "pp_css_layer" when that is 1 or more and
    // the veil exists.
    void Paint() override;

    SCENE_EXTENDER_KIND(ScreenFader);

private:
    void Start(float alpha, float duration, int32_t direction);
    void Step(float seconds);

    float duration_ = 0.0f;
    int32_t direction_ = 0;
    float alpha_ = 0.0f;
};

}  // namespace Game
