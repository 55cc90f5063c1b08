// The screen fader's steps and its veil.
#include "game/css/css_screen_fader.h"

#include "game/css/css_layer.h"
#include "game/css/internal/css_veil.h"
#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "render/sprite/sprite.h"
#include "scene/scene/scene_events.h"

namespace Game {
namespace {

// The 2 x 2 veil scaled to cover any screen.
constexpr float kVeilScale = 10000.0f;

}  // namespace

void ScreenFader::Init() { SetHandler(xScene::EVENT_BEFORE_QUANT); }

ScreenFader::~ScreenFader() { RemoveHandlers(); }

void ScreenFader::Start(float alpha, float duration, int32_t direction)
{
    alpha_ = alpha;
    duration_ = duration;
    direction_ = direction;
}

void ScreenFader::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_BEFORE_QUANT)
        Step(eQuantImpl::delta);
}

void ScreenFader::Step(float seconds)
{
    if (direction_ == 0 || !(alpha_ >= 0.0f && alpha_ <= 1.0f)) {
        direction_ = 0;
        alpha_ = 0.0f;
        return;
    }
    // A fade of no length (or a negative or unset one) would divide by 0
    // or run backwards: it leaves the range at once in its direction.
    if (!(duration_ > 0.0f)) {
        alpha_ = direction_ > 0 ? 2.0f : -1.0f;
        return;
    }
    alpha_ += float(direction_) / duration_ * seconds;
}

uint8_t ScreenFader::Opacity(float alpha)
{
    const float a = alpha * 255.0f;
    // Clamped before the conversion: NaN counts as transparent.
    if (!(a >= 0.0f))
        return 0;
    return a >= 255.0f ? 255 : uint8_t(a);
}

void ScreenFader::Paint()
{
    const uint8_t a = Opacity(alpha_);
    xRender::xSprite::eSprite* veil = Internal::Veil();
    if (a < 1 || !veil)
        return;
    veil->Visibility(a);
    // The origin kept, every axis scaled.
    Matrix34 world = Matrix34::ID;
    world.AxisX() = Vec3(kVeilScale, 0.0f, 0.0f);
    world.AxisY() = Vec3(0.0f, kVeilScale, 0.0f);
    world.AxisZ() = Vec3(0.0f, 0.0f, kVeilScale);
    veil->Draw(CSSLayerId(), world, nullptr, 0);
}

}  // namespace Game
