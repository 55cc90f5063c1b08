// The blind and the eclipse: tints over the whole viewport.
#include "scene/env/env_blind.h"

#include <algorithm>

#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/sprite/sprite.h"

namespace xScene::xEnvironment {
namespace {

constexpr uint32_t kFadeMs = 500;

uint8_t Scaled(uint8_t channel, float factor)
{
    // Clipped before narrowing, so a factor above 1 can't wrap a channel; fractions are cut off.
    return uint8_t(std::min(255.0f, float(channel) * factor));
}

}  // namespace

eFullScreenSprite::eFullScreenSprite() : sprite_(xRender::xSprite::CreateColorFill()) {}

eFullScreenSprite::~eFullScreenSprite() { ReleaseReference(sprite_); }

void eFullScreenSprite::Fill(const eRGBAColor& color)
{
    painted_ = color;
    if (!xRender::cameraPerspective)
        return;
    const Vec2& viewport = xRender::cameraPerspective->ViewPortSize();
    // The one pixel again, then stretched: scaling works on what is stored.
    sprite_->InitVertices(eTick{0}, 0, sprite_->Vertices(), nullptr);
    sprite_->BlockParam(xRender::xSprite::FX_SCALEX, viewport.x);
    sprite_->BlockParam(xRender::xSprite::FX_SCALEY, viewport.y);
    sprite_->Highlight(color);
    sprite_->Draw(xRender::L_INFO, Vec3(0, 0, 0));
}

eRGBAColor eBlind::Tint() const
{
    const uint32_t now = eQuantImpl::current;
    // Besides answering black when idle or run out, this test keeps the unsigned until_ - now
    // below from wrapping around.
    if (until_ == 0 || now >= until_)
        return eRGBAColor(0, 0, 0, color_.a);
    // The 2 belongs to the 500 ms of kFadeMs: a fresh trigger gives 2 * 500 * 0.001 = 1, and 250
    // ms left give 0.5. A longer fade needs a smaller number here, or the colour starts above full
    // strength and Scaled clips it.
    const float factor = 2.0f * float(until_ - now) * 0.001f;
    return eRGBAColor(Scaled(color_.r, factor), Scaled(color_.g, factor), Scaled(color_.b, factor), color_.a);
}

void eBlind::Trigger(const eRGBAColor& color)
{
    // Read before color_ and until_ change, since Tint works from both. A red of 200 with 250 ms
    // left counts as 100, so a new red of 150 wins and one of 80 leaves 100.
    const eRGBAColor current = Tint();
    color_ = eRGBAColor(std::max(current.r, color.r), std::max(current.g, color.g), std::max(current.b, color.b),
                        color.a);
    until_ = eQuantImpl::current + kFadeMs;
}

void eBlind::Paint()
{
    Clear();
    if (until_ == 0)
        return;
    if (eQuantImpl::current >= until_) {
        until_ = 0;
        return;
    }
    Fill(Tint());
}

void eEclipse::Paint()
{
    Clear();
    if (active_)
        Fill(xColors::BLACK);
}

void Blind(const eRGBAColor& color)
{
    if (eBlind* blind = eBlind::Get())
        blind->Trigger(color);
}

}  // namespace xScene::xEnvironment
